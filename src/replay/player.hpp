#pragma once

#include <cstddef>

#include "engine/world.hpp"
#include "replay/replay.hpp"

namespace replay {

// Plays a replay's inputs into a world that start_day has put on the replay's start: each step
// takes the inputs written before it. Once the inputs are played the world runs on without any.
class Player {
 public:
  Player(engine::World& world, const Replay& replay)
      : world_(world), replay_(replay), total_(replay.steps()) {}

  // One step of the day, with its inputs.
  void step();
  // Every input is played (the day's last step has run).
  bool finished() const { return played_ >= total_; }
  long steps_total() const { return total_; }
  long steps_played() const { return played_; }
  // Inputs still to come after the last step played, other than steps.
  bool inputs_left() const;

 private:
  void take_inputs_before_step();

  engine::World& world_;
  const Replay& replay_;
  long total_;
  std::size_t next_ = 0;
  long left_in_step_ = 0;  // of the step line being played
  long played_ = 0;
};

// The pause the game makes itself when its window loses the focus: only when the pause button
// would take a tap now, and the very same way. Whether it paused.
bool pause_for_absence(engine::World& world);

}  // namespace replay
