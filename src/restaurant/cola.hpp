#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// comida0: the cola at the drink machine's outlet. Visible means one is out and can be taken; a
// day opens with none, so the first cola of the day needs a tap on the machine.
class Cola final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
  void on_timer(engine::World& world, int timer) override;
};

void register_cola_kinds(engine::KindRegistry& kinds);  // comida0

}  // namespace restaurant
