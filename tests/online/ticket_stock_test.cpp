/*
 * Checks the stock of day tickets, kept in a file or, without one, in memory. A ticket goes
 * through add and take, then spend when its day is finished and settled when its post is answered;
 * between those last two, adding it again has no effect. One taken but not spent can be added
 * back. The last test covers the parser that turns the server's UTC times into Unix seconds.
 */
#include <gtest/gtest.h>

#include "online/ticket_stock.hpp"
#include "support/game_world.hpp"

namespace {

const std::string kSeed(64, 'a');

online::Ticket ticket(int day, const std::string& id, long long expires = 2000) {
  return {day, id, kSeed, expires};
}

TEST(TicketStock, KeepsOneTicketPerDayAcrossRuns) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "tickets.ini";
  {
    online::TicketStock stock(file);
    stock.add(ticket(1, "t1"));
    stock.add(ticket(2, "t2"));
  }
  online::TicketStock again(file);
  EXPECT_TRUE(again.has(2));
  const auto one = again.take(1, 1000);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->id, "t1");
  EXPECT_EQ(one->seed, kSeed);
  // The stock named again is still alive here, so take() must already have saved the removal, not
  // left it to the destructor.
  EXPECT_FALSE(online::TicketStock(file).has(1)) << "a taken ticket came back";
}

TEST(TicketStock, AnExpiredTicketPlaysNoRankedDay) {
  online::TicketStock stock(std::nullopt);
  // Expiry 999 lies before the 1000 passed to take() as the present time.
  stock.add(ticket(1, "old", 999));
  EXPECT_FALSE(stock.take(1, 1000));
  EXPECT_FALSE(stock.has(1));
}

// The server hands out a day's ticket until a post uses it: a finished day's ticket, fetched
// again before its post went out, would make the next play of that day a refused one.
TEST(TicketStock, AFinishedDaysTicketDoesNotComeBackUntilItsPostIsAnswered) {
  online::TicketStock stock(std::nullopt);
  stock.add(ticket(1, "t1"));
  ASSERT_TRUE(stock.take(1, 1000));
  stock.spend("t1");
  stock.add(ticket(1, "t1"));
  EXPECT_FALSE(stock.has(1));
  stock.settled("t1");
  stock.add(ticket(1, "t1b"));
  EXPECT_TRUE(stock.has(1));
}

TEST(TicketStock, ADayLeftUnfinishedGetsItsTicketBack) {
  online::TicketStock stock(std::nullopt);
  stock.add(ticket(3, "t3"));
  ASSERT_TRUE(stock.take(3, 1000));
  stock.add(ticket(3, "t3"));
  EXPECT_TRUE(stock.has(3));
}

TEST(UtcTime, ReadsTheServersTimesOnly) {
  // One full day of 86400 seconds plus one second.
  EXPECT_EQ(online::parse_utc("1970-01-02T00:00:01Z"), 86401);
  EXPECT_EQ(online::parse_utc("2027-01-04T23:14:09Z"), 1799104449);
  for (const char* text :
       {"", "2027-01-04 23:14:09", "2027-01-04T23:14:09+01:00", "2027-01-04T23:14:09Zjunk"}) {
    EXPECT_FALSE(online::parse_utc(text)) << text;
  }
}

}  // namespace
