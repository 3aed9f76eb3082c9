#pragma once

#include "engine/world.hpp"

namespace restaurant {

class Customer;

// Runs when the waitress reaches a customer (its serve timer): compares the tray with the
// customer's order and pays or penalises.
void serve_check(engine::World& world, Customer& customer);

}  // namespace restaurant
