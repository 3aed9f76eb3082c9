#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// monedas0..monedas4: one coin of a chain of six, thrown 4 steps apart; each adds its share of
// the payment to the pending points when it comes down.
class Coin final : public engine::Object {
 public:
  static constexpr int kNextCoinTimer = 0;
  explicit Coin(int table) : table_(table) {}
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_step(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;
  // What it pays, handed on from the money along the chain.
  void set_payment(double payment) { payment_ = payment; }

 private:
  void land(engine::World& world);

  int table_;
  double payment_ = 0;
  double np_ = 0;
};

void register_coin_kinds(engine::KindRegistry& kinds);  // monedas0..monedas4

}  // namespace restaurant
