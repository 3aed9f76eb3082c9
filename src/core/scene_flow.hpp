#pragma once

#include "engine/kind_registry.hpp"
#include "engine/world.hpp"

namespace core {

// Scene indices, as `ir_a_room` takes them and `habitacion` holds them.
enum SceneIndex {
  kRoomInit = 0,
  kRoomMenu = 1,
  kRoomGame = 2,
  kRoomNewRecipe = 3,
  kRoomCompleted = 4
};

// Changes to scene n behind the sliding curtain.
void ir_a_room(engine::World& world, int scene);

// The scene that follows, where it is known already: the one a closing curtain opens, the menu
// after the boot scene. -1 otherwise.
int scene_coming(const engine::World& world);
// Whether the closing curtain is down, over the whole scene, and nothing is open above it.
bool scene_hidden(const engine::World& world);

// The curtains and the back-key watcher.
void register_scene_flow_kinds(engine::KindRegistry& kinds);

}  // namespace core
