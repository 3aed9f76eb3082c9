#pragma once

#include "engine/draw_list.hpp"
#include "engine/world.hpp"

namespace app {

// Reduced motion, on the way to the screen: the sparkles and bursts stay near where they began
// and are gone in a moment, and the menu's title and the game-completed banner hold still once
// they have popped in. Everything
// the rules move (walks, curtains, banners, the pop-ins) is drawn as it is; the world and its
// dump never know.
void calm_motion(engine::DrawList& list, const engine::World& world);

// How far a calm spark travels of its way, and the part of its life it is seen.
inline constexpr double kCalmTravel = 0.3;
inline constexpr double kCalmLife = 0.4;

}  // namespace app
