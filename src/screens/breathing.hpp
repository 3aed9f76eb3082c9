#pragma once

#include "engine/object.hpp"

namespace screens {

// The slow endless squash and stretch of the title and the game-completed banner: two phases in
// radians that grow together, the vertical swing a quarter period ahead of the horizontal one.
struct Breathing {
  double speed_up;  // added to `vel` every step until it reaches its top speed
  double vel = 0;
  double dir_alto = 0;
  double dir_ancho = 0;

  void step(engine::Object& picture);
  void write_vars(engine::ValueWriter& out) const;
};

}  // namespace screens
