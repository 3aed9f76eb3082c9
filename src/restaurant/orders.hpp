#pragma once

#include "engine/world.hpp"

namespace restaurant {

// Draws the order of a table: a partial shuffle of its `pedido` array over the day's pool, whose
// entries 0..2 are the ordered dishes. Writes the debug line of table 4.
void draw_order(engine::World& world, int table);
// Turns the drawn dishes into the table's three order codes (`pe`).
void set_order_codes(engine::World& world, int table);
// Shuffles the first n entries of a table's `pedido` array.
void desordenar_pedido(engine::World& world, int table, int n);

// An order matches the tray when the products of the codes agree: slot order does not matter,
// and a tray with an empty slot (-1) or without an order (-2) never matches.
bool order_matches_tray(const engine::World& world, int table);
double tray_product(const engine::World& world);
// Whether the order of a table holds the cola.
bool order_has_cola(const engine::World& world, int table);

// The runtime's text form of an array, as the debug log writes it.
std::string array_text(const double* values, int count);

}  // namespace restaurant
