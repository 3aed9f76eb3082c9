#pragma once

#include "core/names.hpp"
#include "engine/kind_name.hpp"
#include "engine/world.hpp"

namespace core {

// What can stand over the floor: while one of the asked-for covers exists, a control under it
// takes no tap, or a tap meant for the cover would reach it too.
struct Covers {
  bool restock_panel = false;  // covers the whole floor
  bool day_result = false;     // the banners slide in from the right edge and out across it
  bool day_opening = false;    // the day's banner and "let's go"
};
inline constexpr Covers kEveryCover{.restock_panel = true, .day_result = true, .day_opening = true};
// The covers the floor's own buttons give way to, their taps and their pictures alike; the pause
// button gives way to every cover.
inline constexpr Covers kMenuButtonCovers{.restock_panel = true};
inline constexpr Covers kSoundSwitchCovers{.restock_panel = true, .day_result = true};

inline bool floor_covered(const engine::World& world, Covers covers) {
  return (covers.restock_panel && world.exists(kRestockPanel)) ||
         (covers.day_result && (world.exists(kDayCompleted) || world.exists(kDayFailed))) ||
         (covers.day_opening && (world.exists(kDayBanner) || world.exists(kLetsGo)));
}

}  // namespace core
