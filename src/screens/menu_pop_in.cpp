/*
 * Hides a menu picture at scale zero, then uses one delay to start both its growth and the timer
 * for its cling.
 */
#include "screens/menu_pop_in.hpp"

#include "audio/sound_board.hpp"

namespace screens {

void schedule_pop_in(engine::Object& object) {
  const int delay = pop_in_delay(object.kind_name());
  object.xscale = 0;
  object.yscale = 0;
  object.scale(0, 0, 1, 1, kPopInSteps, engine::Ease::Pop, delay);
  object.arm(kClingTimer, delay);
}

void cling(engine::World& world) {
  audio::play_cue(world, "cling_money");
}

}  // namespace screens
