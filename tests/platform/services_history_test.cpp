/*
 * Checks the list of past totals that the services keep for a board: its order, its limit of ten,
 * its survival across launches and the entries it refuses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/local_services.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::TempDir;

// An unknown board gives an empty list, the same as a board without totals.
std::vector<double> history_of(const platform::LocalServices& services, const char* board) {
  for (const auto& e : services.leaderboards()) {
    if (e.board == board) return e.history;
  }
  return {};
}

TEST(ServicesHistory, TotalsAreKeptNewestFirstAcrossLaunchesAndCapped) {
  TempDir dir;
  const auto file = dir.path() / "services.ini";
  {
    platform::LocalServices services(file, true, nullptr);
    services.sign_in();
    for (double total : {1000, 2075, 900}) services.post_score("lb_total_score", total);
    EXPECT_EQ(history_of(services, "lb_total_score"), (std::vector<double>{900, 2075, 1000}));
  }
  platform::LocalServices again(file, true, nullptr);
  again.sign_in();
  EXPECT_EQ(history_of(again, "lb_total_score"), (std::vector<double>{900, 2075, 1000}));
  // Three loaded totals and twelve new ones make fifteen; the oldest five drop out, leaving 3012
  // down to 3003.
  for (int i = 1; i <= 12; ++i) again.post_score("lb_total_score", 3000 + i);
  const auto kept = history_of(again, "lb_total_score");
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front(), 3012);
  EXPECT_EQ(kept.back(), 3003);
}

TEST(ServicesHistory, WithoutAFileTheHistoryLivesInMemory) {
  platform::LocalServices services(std::nullopt, true, nullptr);
  services.sign_in();
  services.post_score("lb_total_score", 10);
  services.post_score("lb_total_score", 20);
  EXPECT_EQ(history_of(services, "lb_total_score"), (std::vector<double>{20, 10}));
}

TEST(ServicesHistory, BadEntriesInTheFileAreLeftOut) {
  TempDir dir;
  const auto file = dir.path() / "services.ini";
  // The stream is a temporary, closed at the end of this statement, so the text is written before
  // the services read it.
  std::ofstream(file) << "[leaderboards]\nlb_total_score = 500\n"
                         "[history]\nlb_total_score = 500 abc -4 300\n";
  platform::LocalServices services(file, true, nullptr);
  services.sign_in();
  // abc is no number and -4 is negative; the others keep their order.
  EXPECT_EQ(history_of(services, "lb_total_score"), (std::vector<double>{500, 300}));
}

}  // namespace
