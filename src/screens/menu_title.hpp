#pragma once

#include "engine/object.hpp"
#include "screens/breathing.hpp"

namespace screens {

// `titulo`: pops in, then breathes, a slow endless squash and stretch.
class Title final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_step(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;
  bool breathing() const { return empezar == 1; }

 private:
  double empezar = 0;
  Breathing breathing_{0.0001};
};

}  // namespace screens
