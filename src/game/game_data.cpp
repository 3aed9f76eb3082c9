/*
 * Gathers the subsystems' kinds, the sprites and the scenes into one GameData, and fits a world
 * with its record and dressers. The data is built once and then shared, while the install
 * functions work on the world they are given.
 */
#include "game/game_data.hpp"

#include "audio/kinds.hpp"
#include "core/globals.hpp"
#include "core/kinds.hpp"
#include "core/sprites.hpp"
#include "game/scenes.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/kinds.hpp"
#include "screens/kinds.hpp"
#include "screens/tap_hint.hpp"
#include "shop/affordability.hpp"
#include "shop/kinds.hpp"
#include "shop/locked_cards.hpp"

namespace game {

void register_kinds(engine::KindRegistry& kinds) {
  core::register_kinds(kinds);
  restaurant::register_kinds(kinds);
  shop::register_kinds(kinds);
  screens::register_kinds(kinds);
  audio::register_kinds(kinds);
}

GameData make_game_data() {
  GameData data;
  register_kinds(data.kinds);
  data.sprites = core::make_sprite_catalogue();
  data.scenes = make_scenes();
  return data;
}

const GameData& shared_game_data() {
  static const GameData data = make_game_data();
  return data;
}

void install_record(engine::World& world) {
  // World::record casts to the type its caller names without a check, so those callers must ask
  // for core::Globals.
  world.set_record(std::make_unique<core::Globals>());
}

void install(engine::World& world) {
  install_record(world);
  restaurant::add_floor_dressers(world);
  shop::add_locked_cards(world);
  shop::add_affordability(world);
  screens::add_tap_hints(world);
}

}  // namespace game
