#pragma once

#include <string_view>

#include "core/globals.hpp"
#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace restaurant {

inline constexpr std::string_view kPointsFirstKind = "puntos_subiendo";
inline constexpr std::string_view kPointsSecondKind = "puntos_subiendo2";

class RisingPoints;

// Creates a rising, fading points text of the given kind at (x, y) showing `value`.
RisingPoints* float_points(engine::World& world, std::string_view kind, double x, double y,
                           double value);

// A points value that rises from where points were previewed, earned or lost, fades and goes.
// Two kinds share it, so that the one-at-a-time tests of the station preview and of the coins'
// total do not block each other.
class RisingPoints final : public engine::Object {
 public:
  static constexpr int kGoneTimer = 0;
  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_draw_end(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;

  // A text about something on a panel is shown only while the panel is: it lives its 30 steps
  // all the same, but never floats over the floor once the panel has gone.
  void shown_while(const engine::Object& owner) { shown_while_ = owner.id(); }
  // Shows the text centred on its x and `dy` from its y, where it stays clear of a face; it
  // moves and goes as before. Presentation only, not part of its state.
  void show_centred_at(double dy) {
    centred_ = true;
    shown_dy_ = dy;
  }

  double ppp = 0;  // set by the creator right after creating it
  double alfa = 1;
  double counter = 0;

 private:
  engine::ObjectId shown_while_ = 0;
  bool centred_ = false;
  double shown_dy_ = 0;
};

void register_rising_points_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
