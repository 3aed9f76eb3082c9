#pragma once

#include "engine/world.hpp"

namespace screens {

// "tap to continue" on the new-recipe card and the game-completed screen, from the moment each
// takes the tap.
void add_tap_hints(engine::World& world);

}  // namespace screens
