#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// dinero0..dinero4: what a served customer leaves on its table. Tapping it throws the table's
// chain of coins towards the score.
class Money final : public engine::Object {
 public:
  explicit Money(int table) : table_(table) {}
  void on_tap(engine::World& world, double x, double y) override;

 private:
  int table_;
};

// What a served order pays: 150, or 210 with a cola. Each of the six coins carries a sixth.
inline constexpr double kPlainPayment = 150;
inline constexpr double kColaPayment = 210;

double table_payment(const engine::World& world, int table);

void register_money_kinds(engine::KindRegistry& kinds);  // dinero0..dinero4

}  // namespace restaurant
