#pragma once

#include "engine/scene.hpp"

namespace core {

// Every scene of the game and what stands in it, in creation order.
engine::SceneList make_scenes();

}  // namespace core
