#include "audio/sound_board.hpp"

#include "core/day_table.hpp"
#include "core/globals.hpp"

namespace audio {

namespace {
// The timers that play one voice cue once.
struct PlainCue {
  BoardCue cue;
  const char* stem;
};

constexpr std::array<PlainCue, 7> kPlainCues{{
    {BoardCue::kOpenShop, "abrir_tienda"},
    {BoardCue::kHey, "hey"},
    {BoardCue::kHello, "hello"},
    {BoardCue::kThankYou, "thankyou"},
    {BoardCue::kSorry, "sorry"},
    {BoardCue::kByeChica, "bye_chica"},
    {BoardCue::kByeChico, "bye_chico"},
}};

constexpr std::uint32_t kCoinSparkColour = 0xFFFF00;
constexpr int kCoinSparks = 6;
constexpr double kCoinSparkX = 538;
constexpr double kCoinSparkY = 460;
constexpr double kPulseScale = 1.2;
constexpr int kPulseSteps = 40;

bool sound_on(engine::World& world) {
  return core::globals(world).musica == 1;
}

void play_day_music(engine::World& world) {
  const std::string_view music = day_music(core::globals(world).nivel);
  if (!music.empty()) play_cue(world, std::string(music), true);
}

void hum(engine::World& world) {
  if (sound_on(world) && !world.sound_playing("maquina")) world.play_sound("maquina");
}

// A landing coin: one cling at a time; the sparks and the score pulse go with the cling's turn
// whether the sound is on or not.
void coin_landing(engine::World& world) {
  if (world.sound_playing("cling_money")) return;
  play_cue(world, "cling_money");
  auto& chance = world.random();
  for (int i = 0; i < kCoinSparks; ++i) {
    const double x = kCoinSparkX + chance.irandom(-50, 50);
    const double y = kCoinSparkY + chance.irandom(-70, 30);
    const auto size = static_cast<engine::BurstSize>(chance.irandom(0, 2));
    world.firework_burst(x, y, size, kCoinSparkColour);
  }
  for (engine::Object* label : world.all(kScoreLabel)) {
    label->scale(1, 1, kPulseScale, kPulseScale, kPulseSteps, engine::Ease::Pop);
    label->scale(kPulseScale, kPulseScale, 1, 1, kPulseSteps, engine::Ease::Pop, kPulseSteps);
  }
}

void stop_music_and_hum(engine::World& world) {
  stop_day_musics(world);
  world.stop_sound("maquina");
}
}  // namespace

std::string_view day_music(double nivel) {
  if (!core::is_day(nivel)) return {};
  return kDayMusics[static_cast<size_t>(static_cast<int>(nivel) - 1) % kDayMusics.size()];
}

void stop_day_musics(engine::World& world) {
  for (const auto music : kDayMusics) world.stop_sound(std::string(music));
}

void play_cue(engine::World& world, const std::string& stem, bool loop) {
  if (sound_on(world)) world.play_sound(stem, loop);
}

void ask_board(engine::World& world, BoardCue cue, int steps) {
  // The last of two music requests wins: a stop cancels a start still waiting (and a start
  // after a stop still waiting runs that stop first, see the day music below).
  if (cue == BoardCue::kStopMusic) {
    world.arm(kBoardKind, static_cast<int>(BoardCue::kDayMusic), engine::kIdle);
  }
  world.arm(kBoardKind, static_cast<int>(cue), steps);
}

void SoundBoard::on_create(engine::World&) {
  arm(static_cast<int>(BoardCue::kDayMusic), 1);
}

void SoundBoard::on_timer(engine::World& world, int timer) {
  const auto asked = static_cast<BoardCue>(timer);
  for (const auto& cue : kPlainCues) {
    if (cue.cue == asked) {
      play_cue(world, cue.stem);
      return;
    }
  }
  switch (asked) {
    case BoardCue::kDayMusic:
      // A stop still waiting was asked for before this start: it goes first.
      if (this->timer(static_cast<int>(BoardCue::kStopMusic)) > 0) {
        arm(static_cast<int>(BoardCue::kStopMusic), engine::kIdle);
        stop_music_and_hum(world);
      }
      play_day_music(world);
      break;
    case BoardCue::kMachineHum:
      hum(world);
      break;
    case BoardCue::kCoinLanding:
      coin_landing(world);
      break;
    case BoardCue::kStopMusic:
      stop_music_and_hum(world);
      break;
    default:
      break;  // timer 7 is asked for nothing
  }
}

}  // namespace audio
