#pragma once

#include "engine/scene.hpp"

namespace game {

// Every scene of the game and what stands in it, in creation order: the one list that names the
// kinds of every subsystem, so it sits with the composition root.
engine::SceneList make_scenes();

}  // namespace game
