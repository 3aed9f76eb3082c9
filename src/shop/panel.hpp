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
  void on_timer(engine::World& world, int timer) override;
  void write_vars(engine::ValueWriter& out) const override;

  // The portions bought so far for a dish 1..12: the basket over the stock it was copied from.
  double bought(const engine::World& world, int dish) const;

 private:
  void lay_out(engine::World& world);
  void sparkle(engine::World& world);
  void close(engine::World& world);

  std::array<double, 13> opening_stock_{};  // by dish; entry 0 unused
};

}  // namespace shop
