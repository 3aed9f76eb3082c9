#pragma once

#include <string_view>

#include "engine/world.hpp"

namespace restaurant {

// The shop's restock panel (core::kRestockPanel), as the floor sees it.
inline constexpr int kRestockPanelCloseTimer = 0;  // fades it out, then it goes

bool restock_panel_open(const engine::World& world);

// The floor input gate: floor taps do nothing while anything covers the floor.
bool floor_taps_blocked(const engine::World& world);

}  // namespace restaurant
