/*
 * Decides whether floor taps count by looking at which objects exist now, so no separate flag
 * needs updating.
 */
#include "restaurant/gate.hpp"

namespace restaurant {

bool restock_panel_open(const engine::World& world) {
  return world.exists(kRestockPanel);
}

bool floor_taps_blocked(const engine::World& world) {
  return restock_panel_open(world) || world.exists("level_completed") ||
         world.exists("level_failed") || world.exists("cartel_day") || world.exists("lets_go");
}

}  // namespace restaurant
