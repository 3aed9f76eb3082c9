/*
 * Banks elapsed time in owed_ and pays out whole steps, carrying the remainder to the next call.
 */
#include "platform/sdl/fixed_step_clock.hpp"

#include <algorithm>

namespace platform::sdl {

FixedStepClock::FixedStepClock(std::uint64_t ticks_per_second, int steps_per_second,
                               int max_catch_up)
    : ticks_per_second_(std::max<std::uint64_t>(1, ticks_per_second)),
      steps_per_second_(static_cast<std::uint64_t>(std::max(1, steps_per_second))),
      max_catch_up_(std::max(1, max_catch_up)) {}

int FixedStepClock::advance(std::uint64_t elapsed_ticks) {
  const auto limit = static_cast<std::uint64_t>(max_catch_up_);
  // Anything over limit + 1 seconds is a stall whatever the rate; capping it keeps the product
  // below from overflowing.
  elapsed_ticks = std::min(elapsed_ticks, ticks_per_second_ * (limit + 1));
  // At 1000 ticks and 60 steps a second, 17 ticks owe 1020: one step is due and 20 carries over.
  owed_ += elapsed_ticks * steps_per_second_;
  const std::uint64_t due = owed_ / ticks_per_second_;
  if (due > limit) {
    owed_ = 0;
    return max_catch_up_;
  }
  owed_ -= due * ticks_per_second_;
  return static_cast<int>(due);
}

std::uint64_t FixedStepClock::ticks_to_next_step() const {
  // advance leaves owed_ below one step, so this is above zero; rounding up gives 17 ticks for an
  // owed_ of 20, where 16 would wake too early.
  const std::uint64_t missing = ticks_per_second_ - owed_;
  return (missing + steps_per_second_ - 1) / steps_per_second_;
}

}  // namespace platform::sdl
