#include "screens/menu_title.hpp"

#include <cmath>

#include "screens/menu_pop_in.hpp"

namespace screens {

namespace {
constexpr int kBreathTimer = 1;
// The breathing starts with the last pop-in, the play button's.
constexpr int kBreathStart = pop_in_delay("btn_play");
constexpr double kTopSpeed = 0.04;
constexpr double kSpeedUp = 0.0001;
constexpr double kPhaseWrap = 360;  // compared with radians as they stand
}  // namespace

void Title::on_create(engine::World&) {
  schedule_pop_in(*this);
  arm(kBreathTimer, kBreathStart);
}

void Title::on_timer(engine::World& world, int timer) {
  if (timer == kClingTimer) cling(world);
  if (timer == kBreathTimer) empezar = 1;
}

void Title::on_step(engine::World&) {
  if (empezar == 1) breathe();
}

void Title::breathe() {
  if (vel < kTopSpeed) vel += kSpeedUp;
  yscale = 1 + std::sin(dir_alto) / 10;
  dir_alto += vel;
  if (dir_alto > kPhaseWrap) dir_alto = 1;
  xscale = 1 + std::cos(dir_ancho) / 16;
  dir_ancho += vel;
  if (dir_ancho > kPhaseWrap) dir_ancho = 1;
}

void Title::write_vars(engine::ValueWriter& out) const {
  out.number("empezar", empezar);
  out.number("vel", vel);
  out.number("dir_alto", dir_alto);
  out.number("dir_ancho", dir_ancho);
}

}  // namespace screens
