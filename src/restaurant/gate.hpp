#pragma once

#include <string_view>

#include "engine/world.hpp"

namespace restaurant {

// The shop's restock panel, as the floor sees it: the shop sits above the floor, so the floor
// owns the name both go by.
inline constexpr std::string_view kRestockPanel = "cartel_comprar";
inline constexpr int kRestockPanelCloseTimer = 0;  // fades it out, then it goes

bool restock_panel_open(const engine::World& world);

// The floor input gate: floor taps do nothing while the restock panel, a day-result banner or an
// opening banner exists.
bool floor_taps_blocked(const engine::World& world);

}  // namespace restaurant
