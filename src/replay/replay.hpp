#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_geometry.hpp"
#include "replay/seed.hpp"

namespace replay {

inline constexpr int kFormatVersion = 1;
// A file longer than this is no day (a busy day of taps on every step is under 200 KB).
inline constexpr std::size_t kLongestReplay = 1024 * 1024;
// A day's result comes after its opening (the day banner and the let's-go banner, 181 steps) and
// the clock's turn (7200 steps); pauses stop the clock, and 30 minutes of them are allowed for: a
// replay of more steps is not one day.
inline constexpr long kDaySteps = 181 + 7200;
inline constexpr long kPauseAllowance = 30 * 60 * engine::kStepsPerSecond;
inline constexpr long kMostSteps = kDaySteps + kPauseAllowance;
// The scene taps land in.
inline constexpr double kSceneWidth = engine::kSceneWidth, kSceneHeight = engine::kSceneHeight;

// One input of the day, in order: steps run, a tap or the back key delivered in the next step,
// or the pause the game makes itself between two steps when its window loses the focus.
struct Input {
  enum class Type { Step, Tap, Back, Pause };
  Type type = Type::Step;
  long steps = 0;       // Step
  double x = 0, y = 0;  // Tap
};

// One played day, from the floor's start to the step in which its result came.
struct Replay {
  int format = kFormatVersion;
  std::string game_version;
  int rules = 0;
  int day = 1;
  DaySeed seed{};
  std::uint64_t first_object = 1;  // the id the floor's first object took
  bool sound_on = true;            // the sound switch as the floor started
  std::string ticket;              // the server's ticket the seed came with; empty offline
  double points = 0;               // claimed: the score when the result came
  bool completed = false;
  std::vector<Input> inputs;

  // Steps run, in all.
  long steps() const;
};

}  // namespace replay
