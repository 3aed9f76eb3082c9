#pragma once

#include "engine/world.hpp"

namespace shop {

// While the panel shows its items, each dish not unlocked yet shows a locked card in its place
// ("day 12"): a decoration, not an item, so it takes no tap.
void add_locked_cards(engine::World& world);

}  // namespace shop
