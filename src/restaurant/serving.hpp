#pragma once

#include "engine/world.hpp"

namespace restaurant {

// Runs when the waitress reaches customer `table` (the customer's timer 0): compares the tray
// with the order and pays or penalises.
void serve_check(engine::World& world, int table);

}  // namespace restaurant
