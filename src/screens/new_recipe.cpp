/*
 * Drives the scene that announces the day's new dish. The starter waits 60 steps, then creates the
 * banner or goes straight to the game room. The banner brings the card by timer, and a tap shrinks
 * the banner and fades the card before timer 0 changes room. Each stage looks the dish up again
 * from nivel, and 0 means there is none.
 */
#include "screens/new_recipe.hpp"

#include "audio/sound_board.hpp"

#include "core/day_table.hpp"
#include "core/globals.hpp"
#include "core/scene_flow.hpp"

namespace screens {

namespace {
int todays_new_dish(engine::World& world) {
  return core::new_dish_on(core::globals(world).nivel);
}
}  // namespace

void NewRecipeStarter::on_create(engine::World&) {
  arm(kBannerTimer, 60);
}

void NewRecipeStarter::on_timer(engine::World& world, int timer) {
  if (timer != kBannerTimer) return;
  if (todays_new_dish(world) != 0) {
    world.create("cartel_new_recipe", kNewRecipeX, kNewRecipeY);
  } else {
    core::ir_a_room(world, core::kRoomGame);
  }
}

void NewRecipeBanner::on_create(engine::World&) {
  scale(0.5, 0.5, 1, 1, 60, engine::Ease::Pop);
  fade(0, 1, 60, engine::Ease::Pop);
  arm(kJingleTimer, 1);
  arm(kCardTimer, 17);
}

void NewRecipeBanner::on_timer(engine::World& world, int timer) {
  switch (timer) {
    case kLeaveTimer:
      core::ir_a_room(world, core::kRoomGame);
      break;
    case kCardTimer:
      if (const int dish = todays_new_dish(world)) {
        world.create(recipe_card_kind(dish), kNewRecipeX, kNewRecipeY);
      }
      break;
    case kJingleTimer:
      audio::play_cue(world, "new_recipe");
      break;
    case kClickTimer:
      audio::play_cue(world, "click");
      break;
    default:
      break;
  }
}

void NewRecipeBanner::on_tap(engine::World& world, double, double) {
  // Still growing: the player has not seen it yet.
  if (xscale < 1) return;
  arm(kClickTimer, 1);
  scale(1, 1, 0, 0, 40, engine::Ease::ExpoOut);
  // Five steps longer than the 40-step shrink and fade, so both can finish before the room
  // changes.
  arm(kLeaveTimer, 45);
  if (const int dish = todays_new_dish(world)) {
    // The card is a separate object and does not follow the banner's scale, so it is found by its
    // kind and faded over the same 40 steps.
    for (engine::Object* card : world.all(recipe_card_kind(dish))) {
      card->fade(1, 0, 40, engine::Ease::ExpoOut);
    }
  }
}

void RecipeCard::on_create(engine::World&) {
  scale(0.5, 0.5, 1, 1, 60, engine::Ease::Pop);
  fade(0, 1, 60, engine::Ease::Pop);
}

}  // namespace screens
