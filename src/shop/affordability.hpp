#pragma once

#include "core/globals.hpp"
#include "engine/world.hpp"

namespace shop {

// What the panel's balance can pay. The rules take every portion whatever the balance (the day's
// points may go below zero); these only say how the panel shows it.
double balance(const core::Globals& g);
// Whether the balance covers one more portion of the dish.
bool affordable(const core::Globals& g, int dish);
// Whether the balance is below zero, or too low for any portion still on offer: it shows red.
bool balance_short(const core::Globals& g);

// While the panel is open, each '+' the balance cannot pay is dimmed and carries a struck-through
// coin, and shakes when it is tapped all the same; the balance's coin is struck through too.
void add_affordability(engine::World& world);

}  // namespace shop
