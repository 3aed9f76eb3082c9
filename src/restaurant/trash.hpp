#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// basura: empties the whole tray; what was on it is lost.
class Trash final : public engine::Object {
 public:
  void on_tap(engine::World& world, double x, double y) override;
  void on_timer(engine::World& world, int timer) override;
};

void register_trash_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
