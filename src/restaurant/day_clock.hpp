#pragma once

#include "engine/object.hpp"

namespace restaurant {

// The clock hand: one full clockwise turn for the day, then the day's result. Its timer 0 is
// armed by the opening banner when the day starts.
class ClockHand final : public engine::Object {
 public:
  void on_timer(engine::World& world, int timer) override;
};

// The flash that marks the goal reached; it stays, invisible, to keep the goal check stopped.
class GoalFlash final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
};

}  // namespace restaurant
