/*
 * Posts achievements and scores to a booted world, opens the matching overlay and counts the
 * labels and pictures on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/platform_screens.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

// Counts labels whose whole text matches, so "3000" does not count "1.   3000". The overlay is
// dereferenced unchecked, so callers assert that it exists first.
int labels_reading(const engine::World& world, const std::string& text) {
  int n = 0;
  for (const auto& label : world.overlay()->labels) n += label.text == text;
  return n;
}

TEST(ServicesScreens, AchievementsListAllTenWithPictureAndState) {
  GameWorld game;
  game.boot();
  game.step(330);
  game.world().post_achievement("ach_recipe4", 100);
  game.world().post_achievement("ach_recipe5", 40);
  screens::show_achievements(game.world());
  ASSERT_TRUE(game.world().overlay());
  const auto& o = *game.world().overlay();
  EXPECT_EQ(labels_reading(game.world(), "Pizza"), 1);
  EXPECT_EQ(labels_reading(game.world(), "All 20 days served"), 1);
  EXPECT_EQ(labels_reading(game.world(), "new recipe: unlocked"), 1);
  EXPECT_EQ(labels_reading(game.world(), "40%"), 1);
  // Ten rows less one unlocked and one at 40% leave eight that read "locked". The one at 40% still
  // carries a padlock, hence nine of those below.
  EXPECT_EQ(labels_reading(game.world(), "locked"), 8);
  int pictures = 0, locks = 0;
  // The conditional picks which counter is raised, so padlocks do not count as achievement
  // pictures.
  for (const auto& p : o.pictures) (p.sprite == "candado" ? locks : pictures) += 1;
  EXPECT_EQ(pictures, 10);
  EXPECT_EQ(locks, 9);
}

TEST(ServicesScreens, TheLeaderboardShowsTheBestAndTheLatestAndBestTotals) {
  GameWorld game;
  game.boot();
  game.step(330);
  for (double total : {1000, 3000, 2000}) game.world().post_score("lb_total_score", total);
  screens::show_leaderboards(game.world());
  ASSERT_TRUE(game.world().overlay());
  EXPECT_EQ(labels_reading(game.world(), "3000"), 1);       // the best, large
  EXPECT_EQ(labels_reading(game.world(), "1.   2000"), 1);  // the latest first
  EXPECT_EQ(labels_reading(game.world(), "1.   3000"), 1);  // the best first
  // The latest list runs 2000, 3000, 1000 and the best list 3000, 2000, 1000, so 1000 is third in
  // both and its line appears twice.
  EXPECT_EQ(labels_reading(game.world(), "3.   1000"), 2);
}

}  // namespace
