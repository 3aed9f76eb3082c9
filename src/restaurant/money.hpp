#pragma once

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

// monedas0..monedas4: one coin of a chain of six, thrown 4 steps apart; each adds its share of
// the payment to the pending points when it comes down.
class Coin final : public engine::Object {
 public:
  explicit Coin(int table) : table_(table) {}
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_step(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;

 private:
  void land(engine::World& world);

  int table_;
  double np_ = 0;
};

// What a served order pays: 150, or 210 with a cola. Each of the six coins carries a sixth.
inline constexpr double kPlainPayment = 150;
inline constexpr double kColaPayment = 210;

double table_payment(const engine::World& world, int table);

}  // namespace restaurant
