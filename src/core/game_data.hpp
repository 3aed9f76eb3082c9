#pragma once

#include "engine/kind_registry.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_catalogue.hpp"
#include "engine/world.hpp"

namespace core {

// Everything the world is built from that does not change while the game runs.
struct GameData {
  engine::KindRegistry kinds;
  engine::SpriteCatalogue sprites;
  engine::SceneList scenes;
};

GameData make_game_data();
engine::SpriteCatalogue make_sprite_catalogue();
engine::SceneList make_scenes();
void register_kinds(engine::KindRegistry& kinds);

// Gives a new world its global record and fonts; then start the boot scene.
void install(engine::World& world);

}  // namespace core
