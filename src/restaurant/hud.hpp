#pragma once

#include "engine/object.hpp"

namespace restaurant {

// The three plates along the bottom edge each draw their number over themselves. They start
// below the scene; the opening banner slides them in and the day result slides them out.
//
// The day's points; its step also counts pending points in and checks the goal.
class ScoreLabel final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override;
  void on_draw_end(engine::World& world) override;
};

// The day being played, or the one just completed while its banner is up.
class DayLabel final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_draw_end(engine::World& world) override;
};

// The day's goal, fixed when the floor starts.
class GoalLabel final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_draw_end(engine::World& world) override;
};

}  // namespace restaurant
