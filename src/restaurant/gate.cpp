/*
 * Answers from the world's present state whether the restock panel exists or anything covers the
 * floor.
 */
#include "restaurant/gate.hpp"

#include "core/floor_cover.hpp"

namespace restaurant {

bool restock_panel_open(const engine::World& world) {
  return world.exists(core::kRestockPanel);
}

bool floor_taps_blocked(const engine::World& world) {
  return core::floor_covered(world, core::kEveryCover);
}

}  // namespace restaurant
