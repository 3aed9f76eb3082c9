#include "screens/menu_button.hpp"

#include "audio/sound_board.hpp"
#include "core/floor_cover.hpp"
#include "engine/world.hpp"

namespace screens {

void MenuButton::on_tap(engine::World& world, double, double) {
  // The restock panel covers the whole floor, this button too.
  if (core::floor_covered(world, core::kMenuButtonCovers)) return;
  audio::play_cue(world, "click");
  world.goto_scene("room_menu");
}

}  // namespace screens
