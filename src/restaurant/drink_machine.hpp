#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// maquina_bebidas: a tap sends the waitress over and starts a shake of 170 ticks, two steps
// apart, at whose end a cola comes out.
class DrinkMachine final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
  void on_timer(engine::World& world, int timer) override;
  void write_vars(engine::ValueWriter& out) const override;

  // How far the pour has come, 0 (idle) to 1 (the cola comes out).
  double pour_share() const;

 private:
  void shake_tick(engine::World& world);

  double origx_ = 0, origy_ = 0;
  double contador_ = 0;
};

void register_drink_machine_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
