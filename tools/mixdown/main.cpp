// Plays a day headless with the dump-only bot, sends every sound the game and the front end ask
// for through a model of the window's sound device, writes what a player would hear as a WAV and
// prints the mix's figures:
//   trayrush_mixdown --sounds DIR --out FILE.wav [--mix now|before] [--day N] [--seed N]
//                    [--idle] [--after SECONDS]
// --idle lets the day run out untouched (the day-failed banner); --after keeps the result banner
// up that many seconds more.
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/ambience.hpp"
#include "audio/sounds.hpp"
#include "core/names.hpp"
#include "device_model.hpp"
#include "support/autoplay.hpp"
#include "support/game_world.hpp"
#include "support/wav_file.hpp"

namespace {

// One request to the sound device; step is the world's step count when it was made, which later
// places it in the output.
struct Call {
  std::uint64_t step;
  bool play;
  std::string stem;
  bool loop;
};

// Every call the sound device gets, the game's and the front end's, with the step it came in.
class Calls final : public platform::Audio {
 public:
  // Keeps a reference to the world to read its step count at each call, so the world must outlive
  // this object.
  explicit Calls(const engine::World& world) : world_(world) {}
  void play(const std::string& stem, bool loop) override {
    calls.push_back({world_.steps(), true, stem, loop});
  }
  void stop(const std::string& stem) override {
    calls.push_back({world_.steps(), false, stem, false});
  }
  void set_paused(bool) override {}
  std::vector<Call> calls;

 private:
  const engine::World& world_;
};

// Takes a power (a mean square), not an amplitude, hence 10 and not 20: 0.25 gives about -6 dB.
// Zero power has no logarithm and reads as -200.
double db(double power) {
  return power > 0 ? 10 * std::log10(power) : -200;
}

// The same stems are listed again where the asked voices are added up in main(); a new voice has
// to go in both.
bool is_voice(const std::string& stem) {
  for (const char* v : {"thankyou", "sorry", "hello", "hey", "bye_chica", "bye_chico"}) {
    if (stem == v) return true;
  }
  return false;
}

bool is_day_music(const std::string& stem) {
  return stem == "bg" || stem == "bg2" || stem == "bg3" || stem == "bg4";
}

}  // namespace

// Works in two passes: the game is first played to its end while its sound calls are recorded,
// then the calls are replayed into the device model step by step. The figures come from the second
// pass alone.
int main(int argc, char** argv) {
  std::string sounds, out, mix = "now";
  long day = 12, seed = 12;
  double after = 21;
  bool idle = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Steps i past the value it takes. A flag at the very end yields an empty string, which for
    // --sounds and --out the check after the loop turns into the usage message.
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (flag == "--sounds") {
      sounds = value();
    } else if (flag == "--out") {
      out = value();
    } else if (flag == "--mix") {
      mix = value();
    } else if (flag == "--day") {
      day = std::stol(value());
    } else if (flag == "--seed") {
      seed = std::stol(value());
    } else if (flag == "--after") {
      after = std::stod(value());
    } else if (flag == "--idle") {
      idle = true;
    } else {
      std::cerr << "trayrush_mixdown: unknown option " << flag << '\n';
      return 2;
    }
  }
  if (sounds.empty() || out.empty() || (mix != "now" && mix != "before")) {
    std::cerr << "usage: trayrush_mixdown --sounds DIR --out FILE.wav [--mix now|before] "
                 "[--day N] [--seed N] [--idle] [--after SECONDS]\n";
    return 2;
  }

  // The day, played, with the front end's calls and the banner's steps beside the events.
  testing_support::GameWorld game(static_cast<std::uint64_t>(seed));
  game.start_day(static_cast<int>(day));
  // Installed once the day has started, so calls are recorded from here on.
  Calls device_calls(game.world());
  game.world().platform().audio = &device_calls;
  app::Ambience ambience;
  std::vector<bool> failed_banner;
  bool result = false;
  // Runs after each step. The ambience makes its calls only for the "now" mix, and through the
  // same recorder, so they keep their order among the game's. failed_banner is indexed by step
  // number, and resize fills steps not looked at with false. result stays true once either banner
  // has been seen.
  const auto look = [&] {
    if (mix == "now") ambience.after_step(game.world(), device_calls);
    failed_banner.resize(game.world().steps() + 1, false);
    failed_banner[game.world().steps()] = game.world().exists(core::kDayFailed);
    result =
        result || game.world().exists(core::kDayFailed) || game.world().exists(core::kDayCompleted);
  };
  if (idle) {
    // The limit ends the run if no result comes: 20000 steps at 60 a second are about 333 seconds.
    for (int i = 0; i < 20000 && !result; ++i) {
      game.step();
      look();
    }
  } else {
    testing_support::Autoplay bot(game.world());
    bot.after_each_step(look);
    bot.play_to_the_end(7600);
  }
  // The default of 21 seconds makes 1260 more steps.
  for (long i = 0; i < std::lround(after * 60); ++i) {
    game.step();
    look();
  }
  const std::vector<Call>& calls = device_calls.calls;

  // Heard: step by step, the calls of a step before its frames.
  mixdown::DeviceModel device(sounds, audio::mix_groups(),
                              mix == "now" ? mixdown::mix_as_it_is() : mixdown::mix_before());
  // 44100 / 60 = 735 frames, with no remainder, so the audio does not drift from the steps.
  constexpr std::size_t kFramesPerStep = mixdown::DeviceModel::kRate / 60;
  std::vector<std::int16_t> pcm;
  std::size_t next = 0;
  double silent_under_banner = 0, banner = 0, banner_squares = 0;
  const std::uint64_t steps = game.world().steps();
  for (std::uint64_t s = 0; s <= steps; ++s) {
    // Calls were recorded in step order, so one index that only moves forward is enough.
    for (; next < calls.size() && calls[next].step <= s; ++next) {
      const Call& c = calls[next];
      if (c.play) {
        device.play(c.stem, c.loop);
      } else {
        device.stop(c.stem);
      }
    }
    const std::size_t first = pcm.size();
    device.render(kFramesPerStep, pcm);
    if (s < failed_banner.size() && failed_banner[s]) {
      banner += 1.0 / 60;
      std::size_t zero = 0;
      // Visits one sample pair a frame. A frame is silent only when both sides are exactly zero,
      // while the banner's level is taken from the left side alone, which is why it is later
      // divided by frames and not by samples.
      for (std::size_t i = first; i < pcm.size(); i += 2) {
        zero += pcm[i] == 0 && pcm[i + 1] == 0;
        banner_squares += (pcm[i] / 32768.0) * (pcm[i] / 32768.0);
      }
      silent_under_banner += static_cast<double>(zero) / mixdown::DeviceModel::kRate;
    }
  }
  testing_support::write_wav(out, pcm, 2, mixdown::DeviceModel::kRate);

  // The figures: each instance's own level over its own length, as a power average per kind.
  const auto heard = device.finish();
  double peak = 0;
  for (const auto v : pcm) peak = std::max(peak, std::fabs(v / 32768.0));
  // Averages power over instances and converts to decibels only at the end. Each instance weighs
  // the same whatever its length: powers of 0.01 and 0.03 average to 0.02, about -17 dB. Instances
  // that never produced a frame are left out of the count.
  struct Level {
    double power = 0, loudest = 0;
    long count = 0;
    long overlapped = 0;
    void add(const mixdown::DeviceModel::Heard& h) {
      if (h.frames == 0) return;
      power += h.sum_squares / (2.0 * static_cast<double>(h.frames));
      loudest += h.loudest_block;
      ++count;
      overlapped += h.overlapped;
    }
    double level() const { return count ? db(power / static_cast<double>(count)) : -200; }
    double top() const { return count ? db(loudest / static_cast<double>(count)) : -200; }
  } cling, voices;
  double music_squares = 0, music_frames = 0;
  for (const auto& h : heard) {
    if (is_day_music(h.stem)) {
      // Halved because sum_squares covers both sides. Unlike Level, this weighs each track by the
      // frames it played.
      music_squares += h.sum_squares / 2;
      music_frames += static_cast<double>(h.frames);
    } else if (h.stem == "cling_money") {
      cling.add(h);
    } else if (is_voice(h.stem)) {
      voices.add(h);
    }
  }
  const double music_db = music_frames > 0 ? db(music_squares / music_frames) : -200;
  // Counts requests, including those that were not heard; voices.overlapped counts only instances
  // that sounded.
  long asked_voices = 0;
  for (const char* v : {"thankyou", "sorry", "hello", "hey", "bye_chica", "bye_chico"})
    asked_voices += device.asked(v);
  std::printf("mix %s, day %ld, seed %ld%s: %.1f s written to %s\n", mix.c_str(), day, seed,
              idle ? " (idle)" : "", static_cast<double>(pcm.size() / 2) / 44100, out.c_str());
  // The floor of 1e-9 keeps a silent run from taking the logarithm of zero; it prints -180.
  std::printf("  peak                      %6.2f dBFS\n", 20 * std::log10(std::max(peak, 1e-9)));
  std::printf("  floor music               %6.1f dBFS RMS while it plays\n", music_db);
  std::printf(
      "  coin cling                %6.1f dBFS RMS each (loudest 100 ms %.1f, %+.1f dB over "
      "the music); %ld heard of %d asked\n",
      cling.level(), cling.top(), cling.top() - music_db, cling.count, device.asked("cling_money"));
  std::printf(
      "  voices                    %6.1f dBFS RMS each (loudest 100 ms %.1f, %+.1f dB over "
      "the music); %ld lines, %ld started over another\n",
      voices.level(), voices.top(), voices.top() - music_db, asked_voices, voices.overlapped);
  std::printf("  clipped before the limiter %ld samples\n", device.clipped());
  // Without a failed day banner is 0, so the level falls back to -200 instead of dividing by zero.
  std::printf(
      "  day-failed banner         %6.1f s up, %.1f s of it digital silence, %.1f dBFS RMS\n",
      banner, silent_under_banner,
      banner > 0 ? db(banner_squares / (banner * mixdown::DeviceModel::kRate)) : -200.0);
  return 0;
}
