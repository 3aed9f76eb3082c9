#pragma once

#include "engine/world.hpp"

namespace app {

// The window lost focus: the game pauses what it can (the floor, through its pause button's own
// path). Called by the windowed front end.
void on_focus_lost(engine::World& world);

// The player's absence, for a front end that keeps stepping while its window is not in front.
// The day's opening and a new day behind the curtain refuse the pause, so it is tried again
// after every step until the player is back: a day must not play itself out unattended.
class Absence {
 public:
  void focus_lost(engine::World& world);
  // Focus back, or a press: whatever the player does now is theirs.
  void player_back() { away_ = false; }
  void after_step(engine::World& world);

 private:
  bool away_ = false;
};

}  // namespace app
