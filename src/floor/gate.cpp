/*
 * Asks the world for live objects of five kinds; a destroyed one stops blocking at once.
 */
#include "floor/gate.hpp"

namespace restaurant {

bool floor_taps_blocked(const engine::World& world) {
  return world.exists("cartel_comprar") || world.exists("level_completed") ||
         world.exists("level_failed") || world.exists("cartel_day") || world.exists("lets_go");
}

}  // namespace restaurant
