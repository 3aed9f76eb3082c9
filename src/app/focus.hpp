#pragma once

#include <functional>

#include "engine/world.hpp"

namespace app {

// The window lost focus: the game pauses what it can (the floor, through its pause button's own
// path). Called by the windowed front end. Whether it paused.
bool on_focus_lost(engine::World& world);

// The player's absence, for a front end that keeps stepping while its window is not in front.
// The day's opening and a new day behind the curtain refuse the pause, so it is tried again
// after every step until the player is back: a day must not play itself out unattended.
class Absence {
 public:
  // `paused` hears of every pause the absence makes (the day's replay keeps it).
  explicit Absence(std::function<void()> paused = {}) : paused_(std::move(paused)) {}
  void focus_lost(engine::World& world);
  // Focus back, or a press: whatever the player does now is theirs.
  void player_back() { away_ = false; }
  void after_step(engine::World& world);

 private:
  void pause(engine::World& world);

  std::function<void()> paused_;
  bool away_ = false;
};

}  // namespace app
