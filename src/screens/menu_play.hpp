#pragma once

#include "engine/object.hpp"

namespace screens {

// `btn_play`: starts the day behind the curtain. It also owns the menu's music, the one-time
// store rating prompt and the click cue of every menu button (its timer 2).
class PlayButton final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
};

// In the menu a switch that mutes must silence the music at once, and one that unmutes must
// bring it back once its time has come; elsewhere there is no menu music to follow.
void menu_music_follows_switch(engine::World& world);

inline constexpr int kMenuMusicTimer = 1;
inline constexpr int kClickTimer = 2;
inline constexpr int kMenuMusicStart = 120;
// The launch on which the player is asked, once, for a rating.
inline constexpr double kRatingLaunch = 7;

}  // namespace screens
