#pragma once

#include <array>
#include <string>
#include <string_view>

#include "audio/names.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace audio {

// The four day musics, in the order of the cycle of days: day 1 plays the first, day 5 again.
inline constexpr std::array<std::string_view, 4> kDayMusics{"bg", "bg2", "bg3", "bg4"};
inline constexpr std::string_view kMenuMusic = "musica_menu";

// The day music of a day 1..20; empty for any other value.
std::string_view day_music(double nivel);

// Stops every playing day music, whatever the sound switch says.
void stop_day_musics(engine::World& world);

// Plays a cue only while the sound switch is on.
void play_cue(engine::World& world, const std::string& stem, bool loop = false);

// The floor's sound board ("sound"): twelve timers, each of which plays or stops cues when it
// runs out. Others reach it through ask_board.
class SoundBoard final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

// What the floor's sound board can be asked for. Each cue is one of the board's timers, so a cue
// asked for while the floor is paused waits with the board.
enum class BoardCue {
  kOpenShop = 0,
  kHey = 1,
  kHello = 2,
  kDayMusic = 3,
  kMachineHum = 4,
  kCoinLanding = 5,
  kThankYou = 6,
  kSorry = 8,
  kByeChica = 9,
  kByeChico = 10,
  kStopMusic = 11,
};

// Asks every board of the scene for a cue `steps` steps from now; asking again restarts the wait.
// Of the day music and the stop, the last asked wins, so two touches within one step (pause and
// resume, the sound switch off and on) leave what the second one asked for.
void ask_board(engine::World& world, BoardCue cue, int steps = 1);

}  // namespace audio
