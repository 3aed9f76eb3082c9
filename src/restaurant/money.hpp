#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// dinero0..dinero4: what a served customer leaves on its table. Tapping it throws the table's
// chain of coins towards the score.
class Money final : public engine::Object {
 public:
  explicit Money(int table) : table_(table) {}
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
  void write_vars(engine::ValueWriter& out) const override;
  // What its coins pay, fixed by the order it was left for.
  void set_payment(double payment) { payment_ = payment; }

 private:
  int table_;
  double payment_ = 0;
};

// What a served order pays: 150, or 210 with a cola. Each of the six coins carries a sixth.
inline constexpr double kPlainPayment = 150;
inline constexpr double kColaPayment = 210;

// What the table's cola flag says a payment is: the default of money and coins made without an
// order behind them.
double table_payment(const engine::World& world, int table);

void register_money_kinds(engine::KindRegistry& kinds);  // dinero0..dinero4

}  // namespace restaurant
