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

// The curtains and the back-key watcher.
void register_scene_flow_kinds(engine::KindRegistry& kinds);

}  // namespace core
