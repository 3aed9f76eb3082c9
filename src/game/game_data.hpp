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
void register_kinds(engine::KindRegistry& kinds);

// Gives a new world its global record; then start the boot scene.
void install(engine::World& world);

}  // namespace game
