#include "core/back_key.hpp"

#include "engine/world.hpp"

namespace core {

void BackKey::on_step(engine::World& world) {
  if (!world.back_pressed()) return;
  // No curtain and nothing saved: a day left this way is simply abandoned.
  if (world.scene_name() == "room_menu") {
    world.quit();
  } else {
    world.goto_scene("room_menu");
  }
}

}  // namespace core
