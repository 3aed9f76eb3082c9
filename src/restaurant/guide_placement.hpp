#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace restaurant {

using Box = engine::Object::Box;

// Where the guide hand's fingertip is and which way it points: 0 down, -90 left, 90 right, 180 up
// (degrees counterclockwise, the hand's picture points down).
struct HandPlacement {
  double tip_x = 0, tip_y = 0;
  double angle = 0;
};

inline constexpr double kHandBobPixels = 10;  // it bobs this far back from its target

// The box the hand covers at a placement, bobbed `bob` pixels back from the tip's direction.
Box hand_box(const engine::SpriteInfo& hand, const HandPlacement& at, double bob);

// What the hand must never cover: faces (customers, the waitress, the reactions beside them),
// order bubbles, the tray, the rising points texts over their whole rise and the HUD's numbers.
std::vector<Box> guide_keep_clear(const engine::World& world);

// The other things a player taps (and the clock): a hand over one of them would seem to point
// at it, so it keeps off them where it can.
std::vector<Box> guide_rather_clear(const engine::World& world, const engine::Object& target);

// The menu button and the sound switch standing low on the floor: a hand over one invites the
// tap that leaves the day or silences it, so it keeps off them before any other target.
std::vector<Box> guide_buttons_clear(const engine::World& world);

// Beside the target, pointing at it, clear of every box in `keep_clear` and inside the scene
// over its whole bob, and clear of `buttons_clear`, then of `rather_clear`, where a side is;
// where no side is clear of `keep_clear`, the side that covers least of it.
HandPlacement place_hand(const engine::SpriteInfo& hand, const Box& target,
                         const std::vector<Box>& keep_clear,
                         const std::vector<Box>& rather_clear = {},
                         const std::vector<Box>& buttons_clear = {});

}  // namespace restaurant
