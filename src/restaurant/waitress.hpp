#pragma once

#include <array>
#include <optional>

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
  // Slot 0 places all three displays; it resolves their kinds once and remembers where it put
  // them, so that a waitress standing still costs nothing.
  engine::KindId waitress_kind_ = -1;
  std::array<engine::KindId, 3> display_kinds_{};
  struct Placed {
    double x, y, xscale;
    engine::SpriteId sprite;
    bool operator==(const Placed&) const = default;
  };
  std::optional<Placed> placed_;
};

// camarera and the tray displays
void register_waitress_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
