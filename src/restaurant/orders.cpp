/*
 * Draws each table's order and compares it with the tray. draw_order shuffles dish numbers in
 * pedido, set_order_codes translates the first three into pe, and the matching and cola checks
 * read only pe, so the calls have to come in that order. All of this state lives in the globals,
 * one row per table.
 */
#include "restaurant/orders.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/day_table.hpp"
#include "core/globals.hpp"

namespace restaurant {

namespace {
int order_pool(double nivel) {
  const core::DayRow* row = core::day_row(nivel);
  // A day without a row in the table draws from the first four dishes.
  return row ? row->order_pool : 4;
}

std::string number_text(double v) {
  char buffer[32];
  // Whole numbers take the first form because %g would turn 1000000 into 1e+06.
  if (v == std::floor(v)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", v);
  }
  return buffer;
}
}  // namespace

std::string array_text(const double* values, int count) {
  std::string out = "[ ";
  for (int i = 0; i < count; ++i) {
    if (i) out += ",";
    out += number_text(values[i]);
  }
  return out + " ]";
}

void desordenar_pedido(engine::World& world, int table, int n) {
  auto& pedido = core::globals(world).pedido[static_cast<size_t>(table)];
  // With n = 4 and unit() below 1, entry 3 swaps with one of 0..2, then entry 2 with one of 0..1.
  // An n below 3 changes nothing.
  for (int i = n - 1; i >= 2; --i) {
    const int j = static_cast<int>(std::floor(i * world.random().unit()));
    std::swap(pedido[static_cast<size_t>(i)], pedido[static_cast<size_t>(j)]);
  }
}

void draw_order(engine::World& world, int table) {
  core::Globals& g = core::globals(world);
  auto& pedido = g.pedido[static_cast<size_t>(table)];
  // Starting again from 0, 1, 2 and so on keeps the dishes distinct and leaves those outside the
  // pool behind it, whatever the previous order was.
  for (int i = 0; i < core::kDishes; ++i) pedido[static_cast<size_t>(i)] = i;
  desordenar_pedido(world, table, order_pool(g.nivel));
  if (table == 4) world.log("pedido4=" + array_text(pedido.data(), core::kDishes));
}

void set_order_codes(engine::World& world, int table) {
  core::Globals& g = core::globals(world);
  const auto& pedido = g.pedido[static_cast<size_t>(table)];
  auto& pe = g.pe[static_cast<size_t>(table)];
  for (size_t j = 0; j < 3; ++j) {
    pe[j] = core::kOrderCode[static_cast<size_t>(pedido[j])];
  }
}

double tray_product(const engine::World& world) {
  const auto& s = core::globals(world).servido;
  return s[0] * s[1] * s[2];
}

bool order_matches_tray(const engine::World& world, int table) {
  const auto& pe = core::globals(world).pe[static_cast<size_t>(table)];
  return pe[0] * pe[1] * pe[2] == tray_product(world);
}

bool order_has_cola(const engine::World& world, int table) {
  constexpr double kColaCode = 2;
  const auto& pe = core::globals(world).pe[static_cast<size_t>(table)];
  return pe[0] == kColaCode || pe[1] == kColaCode || pe[2] == kColaCode;
}

}  // namespace restaurant
