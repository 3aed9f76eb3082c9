/*
 * Runs the play button and, through its timers, the menu's music, the rating prompt and the click
 * cue that the small menu buttons arm on it. Creation silences earlier sounds and schedules the
 * pop-in and the music. A tap stops the music, saves the `eula` flag and leaves for the game room.
 */
#include "screens/menu_play.hpp"

#include <string>

#include "audio/sound_board.hpp"
#include "core/globals.hpp"
#include "core/saved_data.hpp"
#include "core/scene_flow.hpp"
#include "platform/words.hpp"
#include "screens/menu_pop_in.hpp"
#include "screens/platform_screens.hpp"

namespace screens {

namespace {
void ask_for_rating_once(engine::World& world) {
  core::Globals& g = core::globals(world);
  if (g.veces_jugado != kRatingLaunch) return;
  // Counted past seven first, so that no later visit or launch asks again.
  g.veces_jugado = kRatingLaunch + 1;
  // Saved before the prompt opens, so the player's answer has no bearing on whether it is asked
  // again.
  core::save_launch_count(world);
  rating_prompt(world, platform::to_translate("Thanks for playing the game! Why not rate me?"),
                platform::to_translate("Okay!"), platform::to_translate("Not Today!"), g.srate);
}
}  // namespace

void menu_music_follows_switch(engine::World& world) {
  const engine::Object* play = world.first("btn_play");
  if (!play) return;
  if (core::globals(world).musica != 1) {
    world.stop_sound(std::string(audio::kMenuMusic));
  } else if (play->timer(kMenuMusicTimer) <= 0 &&
             !world.sound_playing(std::string(audio::kMenuMusic))) {
    // Reached only when no start is pending and the music is silent. Switched on at step 50, it is
    // left to the timer at 120.
    world.play_sound(std::string(audio::kMenuMusic), true);
  }
}

void PlayButton::on_create(engine::World& world) {
  // Whatever played where the player came from ends when the menu starts.
  world.stop_sound("aplausos_largos_game_completed");
  audio::stop_day_musics(world);
  schedule_pop_in(*this);
  // The play button pops in at step 90 over 30 steps, so the music comes in at 120, as the last
  // pop-in ends.
  arm(kMenuMusicTimer, kMenuMusicStart);
}

void PlayButton::on_timer(engine::World& world, int timer) {
  switch (timer) {
    case kClingTimer:
      cling(world);
      break;
    case kMenuMusicTimer:
      audio::play_cue(world, std::string(audio::kMenuMusic), true);
      ask_for_rating_once(world);
      break;
    case kClickTimer:
      audio::play_cue(world, "click");
      break;
    default:
      break;
  }
}

void PlayButton::on_tap(engine::World& world, double, double) {
  world.stop_sound(std::string(audio::kMenuMusic));
  core::Globals& g = core::globals(world);
  g.eula = 1;
  core::save_eula(world);
  arm(kClickTimer, 1);
  core::ir_a_room(world, core::kRoomGame);
}

}  // namespace screens
