#pragma once

#include <array>

#include "engine/object.hpp"
#include "restaurant/gate.hpp"

namespace shop {

// The restock panel: pops open, lays out its controls and items, sparkles on every purchase
// and takes everything away when it closes.
class RestockPanel final : public engine::Object {
 public:
  // Timer 0 closes the panel, 1 sparkles after a purchase, 2 lays out the controls.
  static constexpr int kCloseTimer = restaurant::kRestockPanelCloseTimer;
  static constexpr int kSparkleTimer = 1;
  static constexpr int kLayoutTimer = 2;

  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override { follow_stock(world); }
  void on_timer(engine::World& world, int timer) override;
  void write_vars(engine::ValueWriter& out) const override;

  // A walk begun before the panel opened may still take a portion while it is open: the basket
  // loses it too, so that it keeps saying what each station will hold after OK. The controls
  // call this before they read the basket, as a portion taken in this step's timers has not
  // been followed yet.
  void follow_stock(engine::World& world);

 private:
  void lay_out(engine::World& world);
  void sparkle(engine::World& world);
  void close(engine::World& world);

  std::array<double, 13> opening_stock_{};   // by dish; entry 0 unused
  std::array<double, 13> followed_stock_{};  // the stock the basket last followed
};

}  // namespace shop
