#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"

namespace restaurant {

// The clock hand: one full clockwise turn for the day, then the day's result. Its timer 0 is
// armed by the opening banner when the day starts.
class ClockHand final : public engine::Object {
 public:
  static constexpr int kStartTimer = 0;
  static constexpr int kEndTimer = 1;  // the turn is over: the day's result
  void on_timer(engine::World& world, int timer) override;
};

void register_day_clock_kinds(engine::KindRegistry& kinds);  // aguja_reloj

}  // namespace restaurant
