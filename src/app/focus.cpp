#include "app/focus.hpp"

#include "replay/player.hpp"

namespace app {

bool on_focus_lost(engine::World& world) {
  // Only when the player could pause by hand, and then the very same way: a replay pauses so.
  return replay::pause_for_absence(world);
}

void Absence::pause(engine::World& world) {
  if (on_focus_lost(world) && paused_) paused_();
}

void Absence::focus_lost(engine::World& world) {
  away_ = true;
  pause(world);
}

void Absence::after_step(engine::World& world) {
  if (away_) pause(world);
}

}  // namespace app
