#pragma once

#include "core/globals.hpp"
#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

class Waitress final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;

  double destx = 0, desty = 0;      // the stand point of the current or last walk
  double velocidad = core::kUnset;  // that walk's duration in steps, before rounding
};

// Shows one tray slot; the first of them carries all three along with the waitress.
class TrayDisplay final : public engine::Object {
 public:
  explicit TrayDisplay(int slot) : slot_(slot) {}
  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override;

 private:
  int slot_;
};

// camarera and the tray displays
void register_waitress_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
