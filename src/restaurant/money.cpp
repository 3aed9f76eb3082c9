/*
 * Turns the money on a table into a coin and a rising points text when tapped. The amount is taken
 * from the table's cola flag at creation, may be replaced through `set_payment`, and is handed on
 * at the tap, so a later change of the flag doesn't alter it.
 */
#include "restaurant/money.hpp"

#include <array>
#include <string>

#include "core/constants.hpp"
#include "core/globals.hpp"
#include "restaurant/coin.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/names.hpp"
#include "restaurant/rising_points.hpp"

namespace restaurant {

namespace {
constexpr int kMoneyDepth = 55;

// A finger's square over each table's money, raised off the serving station below it; the
// customer it covers takes no tap while the money lies there.
constexpr std::array<engine::Object::Box, core::kTables> kMoneyTapAreas{{
    {-32, -47, 32, 17},
    {-32, -39, 32, 25},
    {-32, -40, 32, 24},
    {-32, -42, 32, 22},
    {-32, -49, 32, 15},
}};
}  // namespace

double table_payment(const engine::World& world, int table) {
  // Only a flag of exactly 1 pays 210; any other value pays 150. `table` indexes the array
  // unchecked.
  return core::globals(world).coca[static_cast<size_t>(table)] == 1 ? kColaPayment : kPlainPayment;
}

void Money::on_create(engine::World& world) {
  payment_ = table_payment(world, table_);
}

void Money::on_tap(engine::World& world, double, double) {
  if (!visible) return;
  // A blocked tap changes nothing, so the money stays to be tapped later.
  if (floor_taps_blocked(world)) return;
  float_points(world, kPointsFirstKind, x, y - 30, payment_);
  const auto& t = kCustomerTables[static_cast<size_t>(table_)];
  world.create_as<Coin>(coin_kind(table_), t.money_x, t.money_y)->set_payment(payment_);
  world.destroy(this);
}

void Money::write_vars(engine::ValueWriter& out) const {
  out.number("np", payment_);
}

void register_money_kinds(engine::KindRegistry& kinds) {
  for (int t = 0; t < core::kTables; ++t) {
    const auto money =
        kinds.add_member<Money>(std::string(money_kind(t)), "dinero", kMoneyDepth, t);
    // These are the kinds `on_tap` creates; keep the two in step.
    kinds.makes(money, {coin_kind(t), std::string(kPointsFirstKind)});
    kinds.taps_within(money, kMoneyTapAreas[static_cast<size_t>(t)]);
  }
}

}  // namespace restaurant
