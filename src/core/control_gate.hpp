#pragma once

#include "engine/world.hpp"

namespace core {

// The restock panel covers the whole floor, so the floor's own buttons lie under it wherever
// they stand: while it is open they take no tap, or every tap on the panel would reach them.
inline bool controls_covered(const engine::World& world) {
  return world.exists("cartel_comprar");
}

// The day-result banners slide in from the floor's right edge and out again across the sound
// switch's place.
inline bool sound_switch_covered(const engine::World& world) {
  return controls_covered(world) || world.exists("level_completed") || world.exists("level_failed");
}

}  // namespace core
