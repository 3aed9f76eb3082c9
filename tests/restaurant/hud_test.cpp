/*
 * Checks the numbers drawn over the floor: score, day, goal and the points that float up. The
 * tests set the game's global state directly, then compare the text found at a label's exact pixel
 * offset, so shifting a label's text breaks them. Changed state shows in the next drawing without
 * a step; counting pending points and raising or fading the floating ones do take steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "restaurant/floor_day.hpp"
#include "restaurant/object_vars.hpp"
#include "restaurant/rising_points.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::goal_of;
using testing_support::open_day;
using testing_support::text_at;
using testing_support::var;

std::string score_text(GameWorld& game) {
  // The offset must hit the first digit's position exactly: on a miss text_at returns an empty
  // string, not a nearby number.
  const engine::Object* label = game.find("label_score");
  return text_at(game.world(), label->x + 42, label->y - 2);
}

TEST(Hud, PendingPointsCountIntoTheScoreFivePerStep) {
  GameWorld game;
  open_day(game, 2);
  game.g().score = 10;
  game.g().nuevos_puntos = 150;
  game.step();
  EXPECT_EQ(game.g().score, 15);
  EXPECT_EQ(game.g().nuevos_puntos, 145);
  // Thirty steps of 5 use up the 150, and 10 + 150 = 160; the five further steps below must then
  // change nothing.
  game.step(29);
  EXPECT_EQ(game.g().score, 160);
  EXPECT_EQ(game.g().nuevos_puntos, 0);
  game.step(5);
  EXPECT_EQ(game.g().score, 160);
  EXPECT_EQ(score_text(game), "160");
}

// The panel's balance shows what is left after the basket; the plate keeps the day's points.
TEST(Hud, TheScoreStaysReadableWhileTheRestockPanelIsOpen) {
  GameWorld game;
  open_day(game, 3);
  game.g().score = 345;
  EXPECT_EQ(score_text(game), "345");
  game.world().create("cartel_comprar", 427, 240);
  game.g().importe_comprado = 30;
  EXPECT_EQ(score_text(game), "345");
  const engine::Object* day = game.find("label_day");
  EXPECT_EQ(text_at(game.world(), day->x + 51, day->y - 1), "3");
}

TEST(Hud, TheGoalLabelShowsTheDaysGoal) {
  for (int day : {1, 7, 8, 19, 20}) {
    SCOPED_TRACE(day);
    GameWorld game;
    game.start_day(day);
    EXPECT_EQ(game.g().lgoal, goal_of(game, day));
    const engine::Object* label = game.find("label_goal");
    EXPECT_EQ(label->y, 528);
    EXPECT_EQ(text_at(game.world(), label->x + 73, label->y),
              std::to_string(static_cast<int>(goal_of(game, day))));
  }
}

TEST(Hud, FloatingPointsShowTheirSign) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case c : {Case{50, "+50"}, Case{-15, "-15"}, Case{0, "0"}, Case{210, "+210"}}) {
    SCOPED_TRACE(c.text);
    GameWorld game;
    open_day(game, 1);
    restaurant::float_points(game.world(), restaurant::kPointsFirstKind, 300, 200, c.value);
    // Read before any step, because the text leaves y 200 once steps run. The sign is the first
    // glyph, so it is what stands at x 300.
    EXPECT_EQ(text_at(game.world(), 300, 200), c.text);
  }
}

// Opaque for 19 steps, a tenth fainter every step from the 20th, gone at the 30th; rising 1.5
// pixels a step all along.
TEST(Hud, FloatingPointsRiseFadeAndGoAfterThirtySteps) {
  for (auto kind : {restaurant::kPointsFirstKind, restaurant::kPointsSecondKind}) {
    SCOPED_TRACE(kind);
    GameWorld game;
    open_day(game, 1);
    restaurant::float_points(game.world(), kind, 400, 300, 210);
    const engine::Object* points = game.find(std::string(kind));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(var(points, "ppp"), 210);
    for (int k = 1; k <= 29; ++k) {
      game.step();
      ASSERT_TRUE(game.exists(std::string(kind))) << k;
      EXPECT_EQ(var(points, "counter"), k);
      // k = 20 gives 0.9 and k = 29 gives 0, so the object lives through one fully transparent
      // step before the 30th removes it.
      const double alfa = k <= 19 ? 1 : (29 - k) / 10.0;
      EXPECT_DOUBLE_EQ(var(points, "alfa"), alfa) << k;
      EXPECT_DOUBLE_EQ(points->y, 300 - 1.5 * k);
      const engine::DrawList frame = game.world().draw();
      ASSERT_FALSE(frame.texts.empty());
      EXPECT_DOUBLE_EQ(frame.texts.back().alpha, alfa);
    }
    game.step();
    EXPECT_FALSE(game.exists(std::string(kind)));
  }
}

}  // namespace
