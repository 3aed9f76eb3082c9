/*
 * Gathers what a world is built from: make_game_data registers the kinds of every module, then
 * adds the sprite catalogue and the scene list. install gives the world its Globals record, which
 * has to be there before the boot scene starts, because Vars fills it in on creation.
 */
#include "core/game_data.hpp"

#include "audio/kinds.hpp"
#include "core/boot.hpp"
#include "core/decoration.hpp"
#include "core/globals.hpp"
#include "core/scene_flow.hpp"
#include "floor/kinds.hpp"
#include "screens/kinds.hpp"
#include "shop/kinds.hpp"

namespace core {

namespace {
void register_core_kinds(engine::KindRegistry& kinds) {
  kinds.add<Vars>("vars", "", 0);
  kinds.add<Decoration>("logo_inicio", "pantalla_inicio", 100);
  kinds.add<Decoration>("fondo_menu", "fondo_menu", 1000);
  kinds.add<Decoration>("fondo_new_recipe", "fondo_new_recipe", 1000);
  kinds.add<Decoration>("fondo_completed", "fondo_completed", 1000);
  kinds.add<Decoration>("reloj", "reloj", 50);
  register_scene_flow_kinds(kinds);
}
}  // namespace

void register_kinds(engine::KindRegistry& kinds) {
  register_core_kinds(kinds);
  restaurant::register_kinds(kinds);
  shop::register_kinds(kinds);
  screens::register_kinds(kinds);
  audio::register_kinds(kinds);
}

GameData make_game_data() {
  GameData data;
  register_kinds(data.kinds);
  data.sprites = make_sprite_catalogue();
  data.scenes = make_scenes();
  return data;
}

void install(engine::World& world) {
  // Most fields start as kUnset; the two fonts get their values later, when Vars adds them to the
  // world.
  world.set_record(std::make_unique<Globals>());
}

}  // namespace core
