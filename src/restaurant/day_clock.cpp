#include "restaurant/day_clock.hpp"

#include "audio/sound_board.hpp"
#include "core/globals.hpp"
#include "engine/world.hpp"

namespace restaurant {

namespace {
constexpr int kTurnSteps = 7200;
constexpr double kFullTurn = -360;  // angles grow counterclockwise
constexpr double kBannerX = 1054, kBannerY = 240;

constexpr int kFlashSteps = 60;
constexpr double kFlashEndScale = 0.5;
}  // namespace

void ClockHand::on_timer(engine::World& world, int timer) {
  const core::Globals& g = core::globals(world);
  if (timer == 0) {
    rotate(0, kFullTurn, kTurnSteps, engine::Ease::Linear);
    arm(1, static_cast<int>(g.tiempo_dia));
  } else if (timer == 1) {
    // Read before this step's goal check runs: points that arrive now come too late.
    if (g.goal_reached == 0) world.create("level_failed", kBannerX, kBannerY);
    if (g.goal_reached == 1) world.create("level_completed", kBannerX, kBannerY);
  }
}

void GoalFlash::on_create(engine::World& world) {
  audio::play_cue(world, "goal_reached");
  fade(1, 0, kFlashSteps, engine::Ease::QuartIn);
  scale(1, 1, kFlashEndScale, kFlashEndScale, kFlashSteps, engine::Ease::QuartIn);
  core::globals(world).goal_reached = 1;
}

}  // namespace restaurant
