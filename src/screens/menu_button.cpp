/*
 * Answers a tap with a click cue and a direct scene change, unless the controls are covered.
 */
#include "screens/menu_button.hpp"

#include "audio/sound_board.hpp"
#include "core/control_gate.hpp"
#include "engine/world.hpp"

namespace screens {

void MenuButton::on_tap(engine::World& world, double, double) {
  if (core::controls_covered(world)) return;
  audio::play_cue(world, "click");
  world.goto_scene("room_menu");
}

}  // namespace screens
