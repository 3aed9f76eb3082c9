#include "screens/breathing.hpp"

#include <algorithm>

#include "core/portable_math.hpp"

namespace screens {

namespace {
constexpr double kTopSpeed = 0.04;
constexpr double kPhaseWrap = 360;  // compared with radians as they stand
}  // namespace

void Breathing::step(engine::Object& picture) {
  // Added step by step the speed would overshoot its top by a rounding hair; it stops right there.
  if (vel < kTopSpeed) vel = std::min(kTopSpeed, vel + speed_up);
  picture.yscale = 1 + core::portable_sin(dir_alto) / 10;
  dir_alto += vel;
  if (dir_alto > kPhaseWrap) dir_alto = 1;
  picture.xscale = 1 + core::portable_cos(dir_ancho) / 16;
  dir_ancho += vel;
  if (dir_ancho > kPhaseWrap) dir_ancho = 1;
}

void Breathing::write_vars(engine::ValueWriter& out) const {
  out.number("vel", vel);
  out.number("dir_alto", dir_alto);
  out.number("dir_ancho", dir_ancho);
}

}  // namespace screens
