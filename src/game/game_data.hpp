#pragma once

#include "engine/kind_registry.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_catalogue.hpp"
#include "engine/world.hpp"

namespace game {

// Everything the world is built from that does not change while the game runs.
struct GameData {
  engine::KindRegistry kinds;
  engine::SpriteCatalogue sprites;
  engine::SceneList scenes;
};

// The game's composition root: every subsystem's kinds, the art and the scenes.
GameData make_game_data();
// Made once in a process and never changed, so any number of worlds, in any threads, may share it.
const GameData& shared_game_data();
void register_kinds(engine::KindRegistry& kinds);

// Gives a new world its global record and its dressers; then start the boot scene.
void install(engine::World& world);
// Only the record: a world nobody sees (a replay's re-run) needs no dressers, which draw and
// never change the game.
void install_record(engine::World& world);

}  // namespace game
