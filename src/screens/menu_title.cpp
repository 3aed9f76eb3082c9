/*
 * Runs the title's entrance in two timed stages: the shared pop-in with its cling, then a flag
 * that lets each later step advance the breathing. The pop-in takes steps 30 to 60, so it is over
 * before breathing starts at 90.
 */
#include "screens/menu_title.hpp"

#include "screens/menu_pop_in.hpp"

namespace screens {

namespace {
constexpr int kBreathTimer = 1;
// The breathing starts with the last pop-in, the play button's.
constexpr int kBreathStart = pop_in_delay("btn_play");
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
  if (empezar == 1) breathing_.step(*this);
}

void Title::write_vars(engine::ValueWriter& out) const {
  out.number("empezar", empezar);
  breathing_.write_vars(out);
}

}  // namespace screens
