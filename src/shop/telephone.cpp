#include "shop/telephone.hpp"

#include "audio/sound_board.hpp"
#include "core/floor_cover.hpp"

#include "shop/names.hpp"

namespace shop {

void Telephone::on_tap(engine::World& world, double, double) {
  // It stands in the new-recipe scene as scenery only.
  if (world.scene_name() == "room_new_recipe") return;
  if (core::floor_covered(world, {.restock_panel = true, .day_result = true})) return;
  arm(kRingTimer, 1);
  world.create(kPanel, kPanelX, kPanelY);
}

void Telephone::on_timer(engine::World& world, int timer) {
  if (timer == kRingTimer) audio::play_cue(world, "riiiiing");
}

}  // namespace shop
