#include "screens/completed_notes.hpp"

#include "engine/world.hpp"

namespace screens {

engine::Path banknote_path() {
  return {{{60, -60},
           {330, 70},
           {150, 160},
           {500, 240},
           {300, 320},
           {700, 400},
           {820, 560},
           {940, 560},
           {940, -60},
           {60, -60}}};
}

void Banknote::on_create(engine::World& world) {
  y = -100;
  // A drawn 0 would leave the timer idle and the note waiting for ever; every note should fly.
  const int wait = world.random().irandom(0, 420);
  arm(kFallTimer, wait > 0 ? wait : 1);
}

void Banknote::on_timer(engine::World& world, int timer) {
  if (timer == kFallTimer) follow_path(&path_, world.random().real(2, 5));
}

}  // namespace screens
