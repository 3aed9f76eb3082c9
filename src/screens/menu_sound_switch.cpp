#include "screens/menu_sound_switch.hpp"

#include "audio/sound_board.hpp"
#include "core/floor_cover.hpp"
#include "core/globals.hpp"
#include "core/saved_data.hpp"
#include "screens/menu_play.hpp"

namespace screens {

namespace {
constexpr double kRestScale = 0.74;
constexpr double kTwitchTop = 0.78;
constexpr int kFrameOn = 0;
constexpr int kFrameOff = 1;

double next_wait(engine::World& world) {
  return world.random().irandom(1, 10);
}
}  // namespace

void SoundSwitch::on_create(engine::World& world) {
  act = 0;
  sig = next_wait(world);
  frame_speed = 0;
  // Placed at rest size: its box never reaches past the place set aside for it.
  xscale = kRestScale;
  yscale = kRestScale;
  show(core::globals(world).musica == 1 ? 1 : 0);
}

void SoundSwitch::show(double on) {
  sonando = on;
  frame = on == 1 ? kFrameOn : kFrameOff;
}

void SoundSwitch::on_step(engine::World& world) {
  act += 1;
  if (act <= sig) return;
  act = 0;
  sig = next_wait(world);
  if (sonando == 1) {
    xscale = world.random().real(kRestScale, kTwitchTop);
    yscale = world.random().real(kRestScale, kTwitchTop);
  } else {
    xscale = kRestScale;
    yscale = kRestScale;
  }
}

void SoundSwitch::on_tap(engine::World& world, double, double) {
  if (core::floor_covered(world, core::kSoundSwitchCovers)) return;
  core::Globals& g = core::globals(world);
  // The music goes through the sound board, so only a scene that holds one hears the change.
  if (g.musica == 1) {
    g.musica = 0;
    show(0);
    audio::ask_board(world, audio::BoardCue::kStopMusic);
  } else {
    g.musica = 1;
    show(1);
    audio::ask_board(world, audio::BoardCue::kDayMusic);
  }
  menu_music_follows_switch(world);
  core::save_sound_switch(world);
}

void SoundSwitch::write_vars(engine::ValueWriter& out) const {
  out.number("act", act);
  out.number("sig", sig);
  out.number("sonando", sonando);
}

}  // namespace screens
