#include "app/focus.hpp"

#include "restaurant/pause.hpp"

namespace app {

void on_focus_lost(engine::World& world) {
  if (world.scene_name() != "room_game") return;
  // Only when the player could pause by hand, and then the very same way.
  if (restaurant::pause_available(world)) restaurant::press_pause(world);
}

void Absence::focus_lost(engine::World& world) {
  away_ = true;
  on_focus_lost(world);
}

void Absence::after_step(engine::World& world) {
  if (away_) on_focus_lost(world);
}

}  // namespace app
