// The store under the API, on each database: what counts on the board, tickets, repeats, export
// and delete. Verdicts are given as the verifier would give them.
#include "server/store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "harness/store_kinds.hpp"
#include "server/database.hpp"

namespace {

using server::Post;
using server_testing::EachStore;

// Runs the store directly, without a server, on a clock that the tests move by hand.
class StoreTest : public EachStore {
 protected:
  void SetUp() override {
    EachStore::SetUp();
    if (IsSkipped()) return;
    db_ = server::open_database(database().address(), 4);
    // The tables have to exist before the store is used.
    db_->migrate();
    server::StoreRules rules;
    // One hour in seconds. The tests on expiry and on the ticket share depend on this value and
    // the next.
    rules.ticket_lifetime = 3600;
    rules.tickets_per_player_per_day = 5;
    // The clock reads now_ at each call, so adding to now_ moves the store's time at once.
    store_ = std::make_unique<server::Store>(*db_, rules, [this] { return now_; });
  }
  void TearDown() override {
    // The store works on *db_ and has to go first; the database is closed before the base class
    // clears it up. After a skipped SetUp both are null and reset does nothing.
    store_.reset();
    db_.reset();
    EachStore::TearDown();
  }

  // Builds the verdict of a valid day. Only the values that decide ranking vary, the rest are
  // fixed.
  server::Verdict day(int number, long long points, bool completed, const std::string& seed) {
    server::Verdict v;
    v.valid = true;
    v.day = number;
    v.points = points;
    v.completed = completed;
    v.steps = 7381;
    v.rules = 1;
    v.seed = seed;
    return v;
  }
  // A ranked day: played on a fresh ticket of the player's.
  Post ranked(const std::string& player, int number, long long points, bool completed = true) {
    const auto ticket = store_->issue_ticket(player, number);
    EXPECT_TRUE(ticket);
    // The seed makes the text differ from ticket to ticket, so a second play of the same day is a
    // new post and not a repeat. The text also serves as its own hash.
    const std::string text = "day " + std::to_string(number) + " " + ticket->seed;
    return store_->record_post(player, text, text, day(number, points, completed, ticket->seed));
  }
  Post practice(const std::string& player, int number, long long points) {
    // As long as a real seed but belonging to no ticket, which is what makes the day practice.
    const std::string seed(64, 'a');
    // Player, day and points together form the text, so the same three values twice would be a
    // repeat.
    const std::string text = "practice " + player + std::to_string(number) + std::to_string(points);
    return store_->record_post(player, text, text, day(number, points, true, seed));
  }
  long long total_of(const std::string& player) {
    const auto board = store_->board(10, player, false);
    // -1 stands for no entry at all, as distinct from a player with a total of 0.
    return board.me ? board.me->total : -1;
  }

  // Stands still unless a test adds to it, so posts in a row carry the same time.
  long long now_ = 1800000000;
  std::unique_ptr<server::Database> db_;
  std::unique_ptr<server::Store> store_;
};

TEST_P(StoreTest, TheTotalIsTheSumOfEachDayNumbersBestRankedCompletedDay) {
  const std::string ana = store_->create_player("Ana").player;
  EXPECT_EQ(ranked(ana, 1, 1200).outcome, Post::Outcome::kCreated);
  ranked(ana, 2, 1500);
  ranked(ana, 1, 1100);         // a worse replay of day 1 takes nothing away
  ranked(ana, 2, 1700);         // a better one of day 2 replaces it
  ranked(ana, 3, 5000, false);  // failed: no points
  const Post off = practice(ana, 4, 9000);
  EXPECT_FALSE(off.ranked);
  EXPECT_EQ(off.outcome, Post::Outcome::kCreated);
  const auto board = store_->board(10, ana, false);
  ASSERT_EQ(board.entries.size(), 1U);
  // Day 1 gives 1200, the better of 1200 and 1100, and day 2 gives 1700, in all 2900. The failed
  // 5000 and the practice 9000 add nothing, which is also why days is 2.
  EXPECT_EQ(board.entries[0].total, 1200 + 1700);
  EXPECT_EQ(board.entries[0].days, 2);
  EXPECT_EQ(board.entries[0].name, "Ana");
  ASSERT_TRUE(board.me);
  EXPECT_EQ(board.me->rank, 1);
}

// Both players reach 1500 in the same two steps, the first one always a post ahead. now_ does not
// move, so the time alone cannot settle their order.
TEST_P(StoreTest, EqualTotalsRankTheEarlierPostFirstAndPracticeNeverRanks) {
  const std::string first = store_->create_player("").player;
  const std::string second = store_->create_player("").player;
  const std::string third = store_->create_player("").player;
  ranked(first, 1, 1000);
  ranked(second, 1, 1000);
  ranked(first, 2, 500);
  ranked(second, 2, 500);
  practice(third, 1, 99999);
  const auto board = store_->board(10, "", false);
  ASSERT_EQ(board.entries.size(), 2U);
  EXPECT_EQ(board.entries[0].player, first);
  EXPECT_EQ(board.entries[1].player, second);
  // Equal totals do not share a rank.
  EXPECT_EQ(board.entries[1].rank, 2);
  // A player with only practice days has an entry without a rank, however high the points.
  EXPECT_FALSE(store_->board(10, third, false).me->rank);
}

// A ticket belongs to a player and a day: day 3 gives the same seed twice, day 4 a different one.
TEST_P(StoreTest, AskingAgainForADaysTicketGivesTheSameOneUntilItIsUsed) {
  const std::string ana = store_->create_player("").player;
  const auto first = store_->issue_ticket(ana, 3);
  const auto again = store_->issue_ticket(ana, 3);
  const auto other_day = store_->issue_ticket(ana, 4);
  ASSERT_TRUE(first && again && other_day);
  EXPECT_EQ(first->seed, again->seed);
  EXPECT_NE(first->seed, other_day->seed);
  EXPECT_EQ(first->seed.size(), 64U);
  // Posting a day on the seed uses up the ticket, so the next request must bring a new one.
  store_->record_post(ana, "a", "a", day(3, 10, true, first->seed));
  const auto next = store_->issue_ticket(ana, 3);
  ASSERT_TRUE(next);
  EXPECT_NE(next->seed, first->seed);
}

TEST_P(StoreTest, TicketsThatAreNotThePlayersOwnLiveOnesAreRefusedOrKeptAsPractice) {
  const std::string ana = store_->create_player("").player;
  const std::string bo = store_->create_player("").player;
  const auto anas = store_->issue_ticket(ana, 2);
  const auto used = store_->issue_ticket(bo, 2);
  // Spends Bo's ticket, so that b3 below meets a used one under a new text and is not taken for a
  // repeat.
  store_->record_post(bo, "b1", "b1", day(2, 10, true, used->seed));

  const Post stolen = store_->record_post(bo, "b2", "b2", day(2, 10, true, anas->seed));
  EXPECT_EQ(stolen.outcome, Post::Outcome::kRefused);
  // The reason is checked as well, since several rules lead to the same outcome.
  EXPECT_NE(stolen.reason.find("another player"), std::string::npos) << stolen.reason;

  const Post again = store_->record_post(bo, "b3", "b3", day(2, 20, true, used->seed));
  EXPECT_EQ(again.outcome, Post::Outcome::kRefused);
  EXPECT_NE(again.reason.find("used"), std::string::npos) << again.reason;

  const auto for_day_5 = store_->issue_ticket(ana, 5);
  // The ticket is live and Ana's own, but was issued for day 5 and not for day 6.
  const Post wrong_day = store_->record_post(ana, "a1", "a1", day(6, 20, true, for_day_5->seed));
  EXPECT_EQ(wrong_day.outcome, Post::Outcome::kRefused);

  // One second past the lifetime of 3600.
  now_ += 3601;  // anas has expired
  const Post late = store_->record_post(ana, "a2", "a2", day(2, 30, true, anas->seed));
  // An expired ticket of one's own is not refused: the day is kept, only unranked.
  EXPECT_EQ(late.outcome, Post::Outcome::kCreated);
  EXPECT_FALSE(late.ranked);
  EXPECT_EQ(total_of(ana), 0);  // nothing ranked
}

TEST_P(StoreTest, APlayerGetsOnlyADaysShareOfTickets) {
  const std::string ana = store_->create_player("").player;
  for (int i = 0; i < 5; ++i) {
    const auto t = store_->issue_ticket(ana, 1);
    ASSERT_TRUE(t) << i;
    // Each ticket is used before the next is asked for. Otherwise the same one would come back and
    // the share would never run out.
    store_->record_post(ana, t->seed, t->seed, day(1, 0, false, t->seed));
  }
  EXPECT_FALSE(store_->issue_ticket(ana, 1));
  // A day and one second later the earlier five no longer count against the player.
  now_ += 24 * 3600 + 1;
  EXPECT_TRUE(store_->issue_ticket(ana, 1));
}

// The repeat is recognised by player and hash, and answers with what was stored the first time.
// The total stays 1234 and does not become 2468.
TEST_P(StoreTest, TheSameReplayPostedAgainIsARepeatCountedOnce) {
  const std::string ana = store_->create_player("").player;
  const auto t = store_->issue_ticket(ana, 1);
  const auto v = day(1, 1234, true, t->seed);
  EXPECT_EQ(store_->record_post(ana, "h", "text", v).outcome, Post::Outcome::kCreated);
  const Post repeat = store_->record_post(ana, "h", "text", v);
  EXPECT_EQ(repeat.outcome, Post::Outcome::kRepeated);
  EXPECT_TRUE(repeat.ranked);
  EXPECT_EQ(repeat.points, 1234);
  ASSERT_TRUE(store_->find_post(ana, "h"));
  EXPECT_EQ(total_of(ana), 1234);
  EXPECT_EQ(store_->export_player(ana)["days"].size(), 1U);
}

TEST_P(StoreTest, AroundMeListsTheRanksAroundThePlayer) {
  std::vector<std::string> players;
  for (int i = 0; i < 9; ++i) {
    players.push_back(store_->create_player("").player);
    // The points run from 1000 down to 920 in steps of 10, so nobody is tied.
    ranked(players.back(), 1, 1000 - 10 * i);  // rank i + 1
  }
  // players[5] has 950 points and rank 6; three rows around it are ranks 5, 6 and 7.
  const auto board = store_->board(3, players[5], true);
  ASSERT_EQ(board.entries.size(), 3U);
  EXPECT_EQ(board.entries[0].rank, 5);
  EXPECT_EQ(board.entries[1].player, players[5]);
  EXPECT_EQ(board.entries[2].rank, 7);
  EXPECT_EQ(board.me->rank, 6);
  // At the top there is nobody above, so the list starts at rank 1.
  EXPECT_EQ(store_->board(3, players[0], true).entries[0].rank, 1);
}

// Day 1 earns ach_recipe4 and day 20 ach_game_completed, although day 20 was practice. The failed
// day 2 earns nothing.
TEST_P(StoreTest, AchievementsComeFromCompletedDaysOfAnyKind) {
  const std::string ana = store_->create_player("").player;
  ranked(ana, 1, 100);
  ranked(ana, 2, 100, false);
  practice(ana, 20, 100);
  ranked(ana, 3, 100);  // day 3 unlocks no dish
  auto earned = store_->achievements(ana);
  // Sorted so that the order in which the store lists them does not matter.
  std::sort(earned.begin(), earned.end());
  EXPECT_EQ(earned, (std::vector<std::string>{"ach_game_completed", "ach_recipe4"}));
}

TEST_P(StoreTest, TheBestReplayOfADayIsTheOneThatCounts) {
  const std::string ana = store_->create_player("").player;
  const auto t1 = store_->issue_ticket(ana, 7);
  store_->record_post(ana, "low", "low text", day(7, 100, true, t1->seed));
  const auto t2 = store_->issue_ticket(ana, 7);
  store_->record_post(ana, "high", "high text", day(7, 300, true, t2->seed));
  const auto t3 = store_->issue_ticket(ana, 7);
  store_->record_post(ana, "failed", "failed text", day(7, 900, false, t3->seed));
  practice(ana, 7, 5000);
  // 300 beats 100. The failed 900 and the practice 5000 have more points but do not count against
  // a ranked, completed day.
  EXPECT_EQ(store_->best_replay(ana, 7), "high text");
  // A day never posted has no replay.
  EXPECT_FALSE(store_->best_replay(ana, 8));
}

TEST_P(StoreTest, DeletingAPlayerLeavesNothingOfTheirsAndOthersUntouched) {
  const auto ana = store_->create_player("Ana");
  const auto bo = store_->create_player("Bo");
  ranked(ana.player, 1, 700);
  ranked(bo.player, 1, 600);
  // Both players post the same text under the same hash, so that the deletion meets a replay which
  // someone else still needs.
  store_->record_post(ana.player, "shared", "same practice", day(2, 5, true, std::string(64, 'b')));
  store_->record_post(bo.player, "shared", "same practice", day(2, 5, true, std::string(64, 'b')));
  const auto exported = store_->export_player(ana.player);
  EXPECT_EQ(exported["player"]["name"], "Ana");
  EXPECT_EQ(exported["days"].size(), 2U);
  EXPECT_EQ(exported["tickets"].size(), 1U);
  EXPECT_EQ(exported["board"]["total"], 700);
  // The secret must not appear anywhere in the export, whatever the field.
  EXPECT_EQ(exported.dump().find(ana.secret), std::string::npos);

  store_->delete_player(ana.player);
  EXPECT_FALSE(store_->authenticate(ana.player, ana.secret));
  EXPECT_TRUE(store_->export_player(ana.player).empty());
  const auto board = store_->board(10, "", false);
  ASSERT_EQ(board.entries.size(), 1U);
  EXPECT_EQ(board.entries[0].player, bo.player);
  EXPECT_EQ(board.entries[0].rank, 1);
  // Bo has no ranked day 2, so his practice is the one returned, and its text has survived Ana's
  // deletion.
  EXPECT_EQ(store_->best_replay(bo.player, 2), "same practice");
  // Starts at a value no count can have, so a query that did not run would fail the check.
  long long replays = -1;
  db_->read([&](server::Sql& sql) {
    replays = sql.query("SELECT COUNT(*) FROM replays").at(0).integer(0);
  });
  EXPECT_EQ(replays, 2);  // bo's ranked day and the practice they share
}

TEST_P(StoreTest, SecretsAreKeptOnlyAsHashes) {
  const auto ana = store_->create_player("");
  EXPECT_TRUE(store_->authenticate(ana.player, ana.secret));
  // A secret that only begins with the right one is refused, as is an empty one.
  EXPECT_FALSE(store_->authenticate(ana.player, ana.secret + "0"));
  EXPECT_FALSE(store_->authenticate(ana.player, ""));
  std::string kept;
  db_->read([&](server::Sql& sql) {
    kept = sql.query("SELECT secret_hash FROM players WHERE id = $1", {ana.player}).at(0).text(0);
  });
  EXPECT_NE(kept, ana.secret);
  // Also rules out the secret being stored inside a longer text.
  EXPECT_EQ(kept.find(ana.secret), std::string::npos);
}

TEST_P(StoreTest, ReopeningKeepsEverythingAndANewerSchemaIsRefused) {
  const std::string ana = store_->create_player("").player;
  ranked(ana, 1, 321);
  // The store goes before the database it works on, as in TearDown.
  store_.reset();
  db_.reset();
  db_ = server::open_database(database().address(), 2);
  // On a database that is already up to date this must leave the data as it is.
  db_->migrate();
  // A local store on the reopened database, gone at the end of the test and so before TearDown
  // closes db_.
  server::Store again(*db_, {}, [this] { return now_; });
  EXPECT_EQ(again.board(10, ana, false).me->total, 321);
  // Marks the schema as newer than this code knows; migrate then has to throw and not carry on.
  db_->write([](server::Sql& sql) { sql.exec("UPDATE schema_version SET version = 99"); });
  EXPECT_THROW(db_->migrate(), std::runtime_error);
}

SERVER_TEST_ON_EACH_STORE(StoreTest);

}  // namespace
