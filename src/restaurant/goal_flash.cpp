#include "restaurant/goal_flash.hpp"

#include "audio/sound_board.hpp"
#include "core/day_table.hpp"
#include "core/globals.hpp"
#include "engine/scene_geometry.hpp"

namespace restaurant {

namespace {
constexpr double kFlashX = engine::kSceneCentreX, kFlashY = engine::kSceneCentreY;
constexpr int kGoalFlashDepth = -50;
constexpr int kFlashSteps = 60;
constexpr double kFlashEndScale = 0.5;
}  // namespace

void check_goal(engine::World& world) {
  // Once the flash exists the goal stays met, whatever the score does afterwards.
  if (world.exists("goal_reached")) return;
  const core::Globals& g = core::globals(world);
  double nivelsuperado = 1;
  // A day without a goal entry counts as met.
  if (core::is_day(g.nivel) && g.score < g.pts_nivel[static_cast<size_t>(g.nivel)]) {
    nivelsuperado = 0;
  }
  // A failed day stays failed even if the points come in afterwards.
  if (nivelsuperado == 1 && !world.exists("level_failed")) {
    world.create("goal_reached", kFlashX, kFlashY);
  }
}

void GoalFlash::on_create(engine::World& world) {
  audio::play_cue(world, "goal_reached");
  fade(1, 0, kFlashSteps, engine::Ease::QuartIn);
  scale(1, 1, kFlashEndScale, kFlashEndScale, kFlashSteps, engine::Ease::QuartIn);
  core::globals(world).goal_reached = 1;
}

void register_goal_flash_kinds(engine::KindRegistry& kinds) {
  kinds.add<GoalFlash>("goal_reached", "goal_reached", kGoalFlashDepth);
}

}  // namespace restaurant
