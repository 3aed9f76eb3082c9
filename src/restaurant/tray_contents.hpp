#pragma once

#include "engine/world.hpp"

namespace restaurant {

constexpr int kTraySlots = 3;

// The lowest empty slot of the tray (0, 1, 2), or -1 when the tray is full.
int lowest_empty_slot(const engine::World& world);
bool tray_is_empty(const engine::World& world);

// Puts a dish's order code into a slot and shows the dish on that slot's display.
void put_on_tray(engine::World& world, int slot, double code, int dish);

// Hides the three displays and empties every slot; the portions are not given back.
void clear_tray(engine::World& world);

}  // namespace restaurant
