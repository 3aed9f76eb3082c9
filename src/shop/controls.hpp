#pragma once

#include "engine/object.hpp"

namespace shop {

// Applies the basket to the stations, charges it and closes the panel.
class OkButton final : public engine::Object {
 public:
  void on_tap(engine::World& world, double x, double y) override;
};

// Closes the panel without buying.
class CloseButton final : public engine::Object {
 public:
  void on_tap(engine::World& world, double x, double y) override;
};

// Shows what the day's points would be after paying the basket; it may go below zero.
class BalanceLabel final : public engine::Object {
 public:
  void on_draw_end(engine::World& world) override;
};

}  // namespace shop
