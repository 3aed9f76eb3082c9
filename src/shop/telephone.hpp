#pragma once

#include "engine/object.hpp"

namespace shop {

// Opens the restock panel and rings.
class Telephone final : public engine::Object {
 public:
  static constexpr int kRingTimer = 0;
  void on_tap(engine::World& world, double x, double y) override;
  void on_timer(engine::World& world, int timer) override;
};

}  // namespace shop
