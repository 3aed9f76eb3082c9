#pragma once

#include "engine/object.hpp"

namespace screens {

// `titulo`: pops in, then breathes, a slow endless squash and stretch.
class Title final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_step(engine::World& world) override;
  void write_vars(engine::ValueWriter& out) const override;

 private:
  void breathe();

  double empezar = 0;
  double vel = 0;
  double dir_alto = 0;
  double dir_ancho = 0;
};

}  // namespace screens
