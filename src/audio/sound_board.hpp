#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace audio {

// The four day musics, in the order of the cycle of days: day 1 plays the first, day 5 again.
inline constexpr std::array<std::string_view, 4> kDayMusics{"bg", "bg2", "bg3", "bg4"};

// The day music of a day 1..20; empty for any other value.
std::string_view day_music(double nivel);

// Stops every playing day music, whatever the sound switch says.
void stop_day_musics(engine::World& world);

// Plays a cue only while the sound switch is on.
void play_cue(engine::World& world, const std::string& stem, bool loop = false);

// The floor's sound board: twelve timers, each of which plays or stops cues when it runs out.
// Other objects arm its timers by kind name ("sound").
class SoundBoard final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

// What each timer of the board does.
enum BoardTimer {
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

}  // namespace audio
