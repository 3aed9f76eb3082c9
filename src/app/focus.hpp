#pragma once

#include "engine/world.hpp"

namespace app {

// The window lost focus: the game pauses what it can (the floor, through its pause button's own
// path). Called by the windowed front end.
void on_focus_lost(engine::World& world);

}  // namespace app
