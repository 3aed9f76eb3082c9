// services.ini is read without regard to case, so a key spelled in another case (a hand edit, an
// older build) is the same key as the game's own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/local_services.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// The map is keyed by the exact spelling, so comparing it checks the spelling too, and a second
// spelling of one board would appear as an extra entry.
std::map<std::string, double> best_scores(const platform::LocalServices& services) {
  std::map<std::string, double> out;
  for (const auto& e : services.leaderboards()) out[e.board] = e.best;
  return out;
}

std::map<std::string, double> achievements(const platform::LocalServices& services) {
  std::map<std::string, double> out;
  for (const auto& a : services.achievements()) out[a.id] = a.percent;
  return out;
}

// The posts use the game's spelling and values below the stored ones, so the old values must win:
// 99999 stays over 2775, and 100 over 30. The achievement that is not posted keeps its 40.
TEST(ServicesKeyCase, AKeySpelledInAnotherCaseKeepsItsValueAndTakesTheGamesSpelling) {
  TempDir dir;
  const auto file = dir.path() / "services.ini";
  write_file(file,
             "[achievements]\nACH_Recipe4 = 100\nach_recipe5 = 40\n"
             "[leaderboards]\nLB_TOTAL_SCORE = 99999\n"
             "[history]\nLb_Total_Score = 99999 1200\n");
  {
    platform::LocalServices services(file, true, nullptr);
    services.sign_in();
    services.post_score("lb_total_score", 2775);
    services.post_achievement("ach_recipe4", 30);
    EXPECT_EQ(best_scores(services), (std::map<std::string, double>{{"lb_total_score", 99999}}));
    EXPECT_EQ(achievements(services),
              (std::map<std::string, double>{{"ach_recipe4", 100}, {"ach_recipe5", 40}}));
    // Counted on the list itself, since the map above would hide two entries with the same name.
    ASSERT_EQ(services.leaderboards().size(), 1u);
    // The new score goes in front even though it is not the best, and the history stored under the
    // other spelling follows it.
    EXPECT_EQ(services.leaderboards()[0].history, (std::vector<double>{2775, 99999, 1200}));
  }
  const std::string text = read_file(file);
  EXPECT_NE(text.find("lb_total_score = 99999\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ach_recipe4 = 100\n"), std::string::npos) << text;
  // The old spelling must be gone from the file, or one board would have two keys.
  EXPECT_EQ(text.find("LB_TOTAL_SCORE"), std::string::npos) << text;

  // A second object starts from the file alone, which shows that the rewritten key is read back.
  platform::LocalServices again(file, true, nullptr);
  again.sign_in();
  EXPECT_EQ(best_scores(again), (std::map<std::string, double>{{"lb_total_score", 99999}}));
}

}  // namespace
