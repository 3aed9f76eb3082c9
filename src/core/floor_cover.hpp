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

inline bool floor_covered(const engine::World& world, Covers covers) {
  static constexpr engine::KindName kPanel{kRestockPanel}, kCompleted{kDayCompleted},
      kFailed{kDayFailed}, kBanner{kDayBanner}, kGo{kLetsGo};
  return (covers.restock_panel && world.exists(kPanel)) ||
         (covers.day_result && (world.exists(kCompleted) || world.exists(kFailed))) ||
         (covers.day_opening && (world.exists(kBanner) || world.exists(kGo)));
}

}  // namespace core
