/*
 * Drives the new-recipe scene step by step and pins its timetable: the banner at step 60, its cue
 * at 61, the dish's card at 77, and the change to room_game 45 steps after an accepted tap.
 * NewRecipeScreen boots a world, sets the day and sound, and starts the scene, so step numbers in
 * the tests count from that start. Time only moves forward, so each test has to ask for its steps
 * in rising order. Results are read from live objects and from the event log, which keeps the step
 * of a cue or scene change after it has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ease.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::GameWorld;

constexpr double kBannerX = 427;
constexpr double kBannerY = 240;

// The new-recipe scene started at step 0 for the day about to be played.
class NewRecipeScreen {
 public:
  // The day and the sound flag are written after boot and before the scene starts, so the scene
  // finds them in place from its first step.
  explicit NewRecipeScreen(int day, bool sound = true) {
    game.boot();
    game.g().nivel = day;
    game.g().musica = sound ? 1 : 0;
    game.world().start("room_new_recipe");
  }
  // Runs until the given step since the scene start.
  void run_to(std::uint64_t step) {
    while (game.world().steps() < step) game.step();
  }
  // A tap on the banner, taken at the given step.
  void tap_banner_at(std::uint64_t step) {
    // Stops one step short so that the tap is taken by the step that follows: for 65 it runs to
    // 64, taps, and steps to 65. The step must be at least 1, since 0 - 1 wraps round in an
    // unsigned number and the loop in run_to would not end. If the world is already past the step,
    // the tap is simply taken late.
    run_to(step - 1);
    game.tap(kBannerX, kBannerY);
    game.step();
  }
  engine::Object* banner() { return game.find("cartel_new_recipe"); }
  // Steps in which the scene changed to room_game.
  std::vector<std::uint64_t> floor_starts() const {
    std::vector<std::uint64_t> out;
    for (const auto& e : game.events()) {
      if (e.type != "scene") continue;
      for (const auto& f : e.fields) {
        // The name is tested first because std::get throws when a field holds another type than
        // string.
        if (f.name == "to" && std::get<std::string>(f.value) == "room_game") out.push_back(e.step);
      }
    }
    return out;
  }
  // How long the curtain rests before the scene changes (none until the curtain is built).
  std::uint64_t curtain_wait() { return game.world().kind_id("fade_in") >= 0 ? 80 : 0; }

  GameWorld game;
};

// Checks come in pairs around each moment, 59 and 60 for the banner, 76 and 77 for the card, so an
// event one step early or late fails. The card is complete at 77 + 60 = 137.
TEST(NewRecipeTest, BannerCueAndCardOfEachDaysNewDish) {
  struct Case {
    int day;
    const char* card;
  };
  for (const Case c : {Case{2, "recipe4"}, Case{3, "recipe5"}, Case{6, "recipe6"},
                       Case{8, "recipe7"}, Case{10, "recipe8"}, Case{12, "recipe9"},
                       Case{14, "recipe10"}, Case{17, "recipe11"}, Case{19, "recipe12"}}) {
    NewRecipeScreen screen(c.day);
    screen.run_to(59);
    EXPECT_EQ(screen.banner(), nullptr) << c.day;
    screen.run_to(60);
    ASSERT_NE(screen.banner(), nullptr) << c.day;
    EXPECT_EQ(screen.banner()->x, kBannerX);
    EXPECT_EQ(screen.banner()->y, kBannerY);
    EXPECT_EQ(screen.banner()->xscale, 0.5);
    EXPECT_EQ(screen.banner()->alpha, 0);
    screen.run_to(76);
    EXPECT_FALSE(screen.game.exists(c.card)) << c.day;
    screen.run_to(77);
    const engine::Object* card = screen.game.find(c.card);
    ASSERT_NE(card, nullptr) << c.day;
    EXPECT_EQ(card->x, kBannerX);
    EXPECT_EQ(card->y, kBannerY);
    EXPECT_EQ(card->xscale, 0.5);
    EXPECT_EQ(card->alpha, 0);
    EXPECT_EQ(screen.game.plays_of("new_recipe"), std::vector<std::uint64_t>{61}) << c.day;
    screen.run_to(77 + 60);
    EXPECT_EQ(card->xscale, 1);
    EXPECT_EQ(card->alpha, 1);
    // Only that day's card.
    for (int dish = 4; dish <= 12; ++dish) {
      const std::string kind = "recipe" + std::to_string(dish);
      EXPECT_EQ(screen.game.exists(kind), kind == c.card) << kind;
    }
  }
}

TEST(NewRecipeTest, TapsAreIgnoredWhileTheBannerIsBelowFullSize) {
  // The banner appears at 60, so these taps fall 1, 4 and 14 steps into its pop. An idle timer 0
  // shows that no scene change was armed.
  NewRecipeScreen screen(8);
  // The pop first reaches full size 5 steps in, then swings back below it for a while.
  for (std::uint64_t step : {61u, 64u, 74u}) {
    screen.tap_banner_at(step);
    EXPECT_LT(screen.banner()->xscale, 1) << step;
    EXPECT_EQ(screen.banner()->timer(0), engine::kIdle) << step;
  }
  screen.run_to(300);
  EXPECT_TRUE(screen.game.plays_of("click").empty());
  EXPECT_EQ(screen.game.world().scene_name(), "room_new_recipe");
  EXPECT_EQ(screen.banner()->xscale, 1);
}

// With t = 200 the click sounds at 201, and the floor starts at 245, or at 325 when the curtain
// adds its 80 steps.
TEST(NewRecipeTest, AcceptedTapShrinksTheBannerFadesTheCardAndLeadsToTheFloor) {
  NewRecipeScreen screen(10);
  const std::uint64_t t = 200;
  screen.tap_banner_at(t);
  const engine::Object* card = screen.game.find("recipe8");
  ASSERT_NE(card, nullptr);
  // In the step that takes the tap nothing has shrunk or faded yet; the change shows one step
  // later.
  EXPECT_EQ(screen.banner()->xscale, 1);
  EXPECT_EQ(card->alpha, 1);
  screen.game.step();
  EXPECT_EQ(screen.game.plays_of("click"), std::vector<std::uint64_t>{t + 1});
  EXPECT_LT(screen.banner()->xscale, 1);
  EXPECT_LT(card->alpha, 1);
  // Further taps find it below full size.
  screen.tap_banner_at(t + 2);
  EXPECT_EQ(screen.game.plays_of("click").size(), 1u);

  screen.run_to(t + 40);
  EXPECT_EQ(screen.banner()->xscale, 0);
  EXPECT_EQ(card->alpha, 0);
  screen.run_to(t + 44);
  EXPECT_TRUE(screen.floor_starts().empty());
  EXPECT_FALSE(screen.game.exists("fade_in"));
  screen.run_to(t + 45 + screen.curtain_wait());
  EXPECT_EQ(screen.floor_starts(), std::vector<std::uint64_t>{t + 45 + screen.curtain_wait()});
  EXPECT_EQ(screen.game.world().scene_name(), "room_game");
}

TEST(NewRecipeTest, BannerTappedBeforeItsCardLeavesTheCardShowing) {
  NewRecipeScreen screen(2);
  // Timer 0 set to 45 here puts the scene change at step 110. The card still arrives at 77, and
  // step 109, the last one before the change, is where its fade is measured.
  screen.tap_banner_at(65);  // the first step at full size
  EXPECT_EQ(screen.banner()->timer(0), 45);
  screen.run_to(77);
  const engine::Object* card = screen.game.find("recipe4");
  ASSERT_NE(card, nullptr);
  // Still on its own fade-in, 32 steps in, while the scene waits to change.
  screen.run_to(77 + 32);
  EXPECT_DOUBLE_EQ(card->alpha, engine::ease(engine::Ease::Pop, 32 / 60.0));
}

TEST(NewRecipeTest, DaysWithoutANewDishGoStraightOnAfterSixtySteps) {
  for (int day : {4, 5, 7, 9, 11, 13, 15, 16, 18, 20}) {
    NewRecipeScreen screen(day);
    screen.run_to(59);
    EXPECT_TRUE(screen.floor_starts().empty()) << day;
    // Without the curtain the floor starts at 60, the step at which a banner would otherwise
    // appear; with it, at 140.
    screen.run_to(60 + screen.curtain_wait());
    EXPECT_FALSE(screen.game.exists("cartel_new_recipe")) << day;
    EXPECT_EQ(screen.floor_starts(), std::vector<std::uint64_t>{60 + screen.curtain_wait()}) << day;
    EXPECT_TRUE(screen.game.plays_of("new_recipe").empty());
  }
}

TEST(NewRecipeTest, SoundOffKeepsEveryTimingButPlaysNoCue) {
  NewRecipeScreen screen(3, false);
  screen.run_to(77);
  EXPECT_TRUE(screen.game.exists("recipe5"));
  screen.tap_banner_at(150);
  screen.run_to(150 + 45 + screen.curtain_wait());
  // The tap at 150 leads to the floor at 195, or 275 with the curtain, the same 45 steps as with
  // sound on.
  EXPECT_EQ(screen.floor_starts(), std::vector<std::uint64_t>{150 + 45 + screen.curtain_wait()});
  EXPECT_TRUE(screen.game.plays_of("new_recipe").empty());
  EXPECT_TRUE(screen.game.plays_of("click").empty());
}

}  // namespace
