#include "restaurant/goal_check.hpp"

#include "core/day_table.hpp"
#include "core/globals.hpp"

namespace restaurant {

namespace {
constexpr double kFlashX = 427, kFlashY = 240;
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

}  // namespace restaurant
