#include "restaurant/money.hpp"

#include <string>

#include "core/globals.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/floating_points.hpp"
#include "restaurant/gate.hpp"

namespace restaurant {

double table_payment(const engine::World& world, int table) {
  return core::globals(world).coca[static_cast<size_t>(table)] == 1 ? kColaPayment : kPlainPayment;
}

void Money::on_tap(engine::World& world, double, double) {
  if (!visible) return;
  if (floor_taps_blocked(world)) return;
  float_points(world, kPointsFirstKind, x, y - 30, table_payment(world, table_));
  const auto& t = kCustomerTables[static_cast<size_t>(table_)];
  world.create("monedas" + std::to_string(table_), t.money_x, t.money_y);
  world.destroy(this);
}

}  // namespace restaurant
