// A screen at rest gives the same draw list step after step, which lets the window skip painting
// it: a paused day. (The menu's title breathes for ever, so the menu is never at rest.)
#include <gtest/gtest.h>

#include "support/game_world.hpp"

namespace {

int changed_frames(testing_support::GameWorld& game, int steps) {
  engine::DrawList last = game.world().draw();
  int changed = 0;
  for (int i = 0; i < steps; ++i) {
    game.step();
    engine::DrawList now = game.world().draw();
    if (now != last) ++changed;
    last = std::move(now);
  }
  return changed;
}

TEST(FrameRest, APausedDayDrawsTheSameListEveryStep) {
  testing_support::GameWorld game;
  game.start_day(3);
  game.step(400);
  const engine::Object* pause = game.find("btn_pausa");
  ASSERT_NE(pause, nullptr);
  game.tap(*pause);
  game.step(60);
  ASSERT_TRUE(game.exists("cartel_pausa"));
  EXPECT_EQ(changed_frames(game, 120), 0);
}

}  // namespace
