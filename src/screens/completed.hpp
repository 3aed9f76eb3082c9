#pragma once

#include "engine/object.hpp"
#include "screens/breathing.hpp"

namespace screens {

// The game-completed banner: pops in, starts the applause and then breathes.
class CompletedBanner final : public engine::Object {
 public:
  static constexpr int kApplauseTimer = 0;
  static constexpr int kLoopTimer = 1;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_step(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;
  bool breathing() const { return bucle_ == 1; }

 private:
  double bucle_ = 0;
  Breathing breathing_{0.0002};
};

// The jumping girl: a tap ends the celebration and goes back to the menu.
class JumpingGirl final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;
};

}  // namespace screens
