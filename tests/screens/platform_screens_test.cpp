/*
 * Checks the overlays that stand over the menu: the rating prompt, and the leaderboard and
 * achievement screens. A screen function puts an overlay on the world, a tap or the back key is
 * queued, and the next step handles it; the tests then look at the overlay, the scene and the
 * opened links.
 */
#include <gtest/gtest.h>

#include "screens/platform_screens.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

class PlatformScreensTest : public ::testing::Test {
 protected:
  // The prompt tests need the menu's buttons in full, so that a tap passing through the overlay
  // would really hit Play.
  void SetUp() override {
    game.boot();
    game.step(210);  // the menu
    game.step(120);  // every button has popped in
  }
  engine::World& world() { return game.world(); }
  GameWorld game;
};

TEST_F(PlatformScreensTest, RatingPromptTakesEveryTapUntilAnsweredAndAcceptOpensTheStore) {
  screens::rating_prompt(world(), "Thanks for playing the game! Why not rate me?", "Okay!",
                         "Not Today!", game.g().srate);
  ASSERT_TRUE(world().overlay());
  game.tap(427, 320);  // Play stands under the prompt, between its two buttons
  game.step(2);
  EXPECT_TRUE(world().overlay());
  // A fade_in here would mean that Play had received the tap and begun to leave the menu.
  EXPECT_FALSE(game.exists("fade_in"));
  game.tap(307, 320);  // "Okay!"
  game.step(1);
  EXPECT_FALSE(world().overlay());
  EXPECT_EQ(world().scene_name(), "room_menu");
  ASSERT_EQ(game.opened_urls().size(), 1u);
  EXPECT_EQ(game.opened_urls()[0], game.g().srate);
}

TEST_F(PlatformScreensTest, DeclineAndTheBackKeyCloseThePromptWithoutLeaving) {
  // Both passes share one world, so the last check on opened links covers the button and the back
  // key together.
  for (bool use_back : {false, true}) {
    screens::rating_prompt(world(), "?", "Okay!", "Not Today!", "link");
    if (use_back) {
      world().press_back();
    } else {
      game.tap(547, 320);
    }
    game.step(1);
    EXPECT_FALSE(world().overlay());
    EXPECT_EQ(world().scene_name(), "room_menu");  // the back key did not quit the game
    EXPECT_FALSE(world().quit_requested());
  }
  EXPECT_TRUE(game.opened_urls().empty());
}

TEST_F(PlatformScreensTest, ServicesScreensShowWhatWasPostedAndCloseOnATap) {
  world().post_achievement("ach_recipe4", 100);
  world().post_score("lb_total_score", 1075);
  screens::show_leaderboards(world());
  ASSERT_TRUE(world().overlay());
  bool shows_best = false;
  for (const auto& label : world().overlay()->labels) {
    // Looks for the number inside the text, as a label may carry more than the score.
    shows_best |= label.text.find("1075") != std::string::npos;
  }
  EXPECT_TRUE(shows_best);
  game.tap(100, 100);
  game.step(1);
  EXPECT_FALSE(world().overlay());
}

TEST(PlatformScreensOffTest, UnavailableServicesShowNothingAndRecordNothing) {
  GameWorld game(1, false);
  game.boot();
  game.world().post_score("lb_total_score", 10);
  screens::show_achievements(game.world());
  EXPECT_FALSE(game.world().overlay());
  // Neither posting a score nor asking for the screen may leave a services event in the log.
  for (const auto& e : game.events()) EXPECT_NE(e.type, "services");
}

}  // namespace
