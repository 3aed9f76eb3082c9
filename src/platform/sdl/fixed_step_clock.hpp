#pragma once

#include <cstdint>

namespace platform::sdl {

// Turns elapsed real time into whole world steps at a fixed rate, in the counter's own ticks so
// that the rate holds exactly over any run length. After a stall (a debugger, a dragged window)
// it runs at most `max_catch_up` steps at once and forgets the rest, rather than racing to catch
// up and falling further behind.
class FixedStepClock {
 public:
  FixedStepClock(std::uint64_t ticks_per_second, int steps_per_second, int max_catch_up);

  // Adds the ticks since the last call; returns how many steps are due now.
  int advance(std::uint64_t elapsed_ticks);
  // Ticks still to wait before the next step is due.
  std::uint64_t ticks_to_next_step() const;

 private:
  std::uint64_t ticks_per_second_;
  std::uint64_t steps_per_second_;
  int max_catch_up_;
  // Elapsed time not yet turned into steps, in ticks times steps per second, so one step is
  // exactly ticks_per_second_ of it.
  std::uint64_t owed_ = 0;
};

}  // namespace platform::sdl
