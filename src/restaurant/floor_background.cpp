#include "restaurant/floor_background.hpp"

#include <optional>

#include "audio/sound_board.hpp"
#include "core/day_table.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr int kBackgroundDepth = 1000;
constexpr int kDaysPerPicture = 4;
constexpr double kTopBandBottom = 64;  // the buttons' band refuses the sparkle
constexpr int kColourCount = 8;

// The buttons standing on the floor take their taps alone: the pause's box reaches down to the
// band's edge, and the menu button and the sound switch stand low on the floor.
bool on_a_button(const engine::World& world, double x, double y) {
  for (const engine::KindName kind : {kPauseButton, core::kMenuButton, core::kSoundSwitch}) {
    const engine::KindId id = world.kind_id(kind);
    const engine::Object* button = id < 0 ? nullptr : world.first(id);
    const auto box = button && button->active() ? button->tap_box() : std::nullopt;
    if (box && x >= box->left && x <= box->right && y >= box->top && y <= box->bottom) return true;
  }
  return false;
}
}  // namespace

int FloorBackground::frame_for(const engine::World& world) {
  const double nivel = core::globals(world).nivel;
  // Integer division groups the days: 1 to 4 give frame 0, 5 to 8 give frame 1. A nivel that is no
  // day falls back to frame 0.
  return core::is_day(nivel) ? (static_cast<int>(nivel) - 1) / kDaysPerPicture : 0;
}

void FloorBackground::on_create(engine::World& world) {
  frame_speed = 0;
  frame = frame_for(world);
}

void FloorBackground::on_timer(engine::World& world, int timer) {
  if (timer == kClickTimer) audio::play_cue(world, "click");
}

void FloorBackground::on_tap(engine::World& world, double tap_x, double tap_y) {
  if (tap_y < kTopBandBottom || on_a_button(world, tap_x, tap_y) || floor_taps_blocked(world)) {
    return;
  }
  arm(kClickTimer, 1);
  const int k = world.random().irandom(0, kColourCount - 1);
  const double colour = core::globals(world).colores[static_cast<size_t>(k)];
  world.ring_burst(tap_x, tap_y, engine::BurstSize::Large, static_cast<std::uint32_t>(colour));
}

void register_floor_background_kinds(engine::KindRegistry& kinds) {
  kinds.shows_one_frame(kinds.add<FloorBackground>("fondo_juego", "fondo_juego", kBackgroundDepth),
                        &FloorBackground::frame_for);
}

}  // namespace restaurant
