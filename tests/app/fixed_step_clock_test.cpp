#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/fixed_step_clock.hpp"

namespace {

using platform::sdl::FixedStepClock;

// A counter of 1000 ticks a second, so that 60 steps do not divide it evenly.
constexpr std::uint64_t kTicks = 1000;

int steps_over(FixedStepClock& clock, const std::vector<std::uint64_t>& frames) {
  int steps = 0;
  for (auto t : frames) steps += clock.advance(t);
  return steps;
}

TEST(FixedStepClock, RunsExactlySixtyStepsASecondWhateverTheFrameRate) {
  for (const std::uint64_t frame : {1, 7, 16, 17, 33}) {
    SCOPED_TRACE(frame);
    FixedStepClock clock(kTicks, 60, 5);
    const std::vector<std::uint64_t> frames(static_cast<size_t>(600 * kTicks / frame), frame);
    // Ten minutes of frames, plus whatever the division left over.
    int steps = steps_over(clock, frames);
    steps += clock.advance(600 * kTicks - frames.size() * frame);
    EXPECT_EQ(steps, 600 * 60);
  }
}

TEST(FixedStepClock, DropsAStallInsteadOfRacingToCatchUp) {
  FixedStepClock clock(kTicks, 60, 5);
  EXPECT_EQ(clock.advance(3 * kTicks), 5);
  // The backlog is gone: the next frame brings its own steps only.
  EXPECT_EQ(clock.advance(17), 1);
  // Huge gaps (a laptop waking up) are no different.
  EXPECT_EQ(clock.advance(~std::uint64_t{0} / 2), 5);
}

TEST(FixedStepClock, SaysHowLongUntilTheNextStep) {
  FixedStepClock clock(kTicks, 60, 5);
  EXPECT_EQ(clock.ticks_to_next_step(), 17u);  // 1000/60 = 16.7, rounded up
  EXPECT_EQ(clock.advance(10), 0);
  EXPECT_EQ(clock.ticks_to_next_step(), 7u);
  EXPECT_EQ(clock.advance(7), 1);
}

}  // namespace
