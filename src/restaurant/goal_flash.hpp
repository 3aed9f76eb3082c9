#pragma once

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace restaurant {

// The flash that marks the goal reached; it stays, invisible, to keep the goal check stopped.
class GoalFlash final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
};

// Run by the score label every step, after the pending points are counted in: the first time the
// day's points reach the goal, the goal flash marks it.
void check_goal(engine::World& world);

void register_goal_flash_kinds(engine::KindRegistry& kinds);  // goal_reached

}  // namespace restaurant
