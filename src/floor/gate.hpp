#pragma once

#include "engine/world.hpp"

namespace restaurant {

// The floor input gate: floor taps do nothing while the restock panel, a day-result banner or an
// opening banner exists.
bool floor_taps_blocked(const engine::World& world);

}  // namespace restaurant
