#pragma once

#include <array>
#include <string_view>

#include "engine/object.hpp"

namespace screens {

// When each of the menu's pictures pops in, in steps from the menu's start; each pops in with a
// cling from its own timer 0.
struct PopIn {
  std::string_view kind;
  int delay;
};

inline constexpr std::array<PopIn, 5> kPopInSchedule{{
    {"titulo", 30},
    {"btn_exit", 45},
    {"btn_achievements", 60},
    {"btn_leaderboard", 75},
    {"btn_play", 90},
}};

inline constexpr int kPopInSteps = 30;
inline constexpr int kClingTimer = 0;

constexpr int pop_in_delay(std::string_view kind) {
  for (const auto& p : kPopInSchedule) {
    if (p.kind == kind) return p.delay;
  }
  return 0;
}

// Shrinks the object to nothing and schedules its pop-in and its cling.
void schedule_pop_in(engine::Object& object);

// The cling of a pop-in, when the sound is on.
void cling(engine::World& world);

}  // namespace screens
