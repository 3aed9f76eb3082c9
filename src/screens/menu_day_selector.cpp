/*
 * Moves the chosen day on with each tap, loads that day's goal with it, and writes the day number
 * beside the picture once drawing ends.
 */
#include "screens/menu_day_selector.hpp"

#include <string>

#include "core/constants.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"

namespace screens {

void DaySelector::on_tap(engine::World& world, double, double) {
  core::Globals& g = core::globals(world);
  g.nivel += 1;
  // Wrapping comes before the lookup, so a step past the last day reads entry 1 and not one beyond
  // kDays.
  if (g.nivel > core::kDays) g.nivel = 1;
  g.lgoal = g.pts_nivel[static_cast<size_t>(g.nivel)];
}

void DaySelector::on_draw_end(engine::World& world) {
  // End-of-draw texts go over the curtains, so the number hides while one stands.
  if (world.exists(core::kClosingCurtain) || world.exists(core::kOpeningCurtain)) return;
  const core::Globals& g = core::globals(world);
  const std::string day = std::to_string(static_cast<int>(g.nivel));
  world.draw_text(static_cast<engine::FontId>(g.fuente2), x - 10, y + 50, day, 0xFFFFFF, 1.0);
}

}  // namespace screens
