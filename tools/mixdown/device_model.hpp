#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/limiter.hpp"
#include "platform/mix_plan.hpp"
#include "platform/sdl/mix_levels.hpp"

namespace mixdown {

// 16-bit samples as the device holds them: stereo, interleaved, at 44100 Hz.
struct Sound {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
};
std::optional<Sound> read_wav(const std::filesystem::path& file);

// Which mix: the one the game had before (group levels only) or the front end's mix as it is.
struct MixChoice {
  bool rules = true;  // thinning, ducking, the limiter, the room tone
  platform::sdl::GroupLevel music, voice, effect, ambience;
};
MixChoice mix_as_it_is();
MixChoice mix_before();

// The sound device the way SDL_mixer mixes: each channel's samples (through its duck) times its
// whole-numbered volume, summed and clipped to 16 bits, then the limiter after the mix.
class DeviceModel {
 public:
  static constexpr int kRate = 44100;
  DeviceModel(std::filesystem::path sound_dir, platform::MixGroups groups, MixChoice choice);

  void play(const std::string& stem, bool loop);
  void stop(const std::string& stem);
  // Appends `frames` of output; each sounding instance's own output goes to `listen`.
  void render(std::size_t frames, std::vector<std::int16_t>& out);

  // What a sounding instance did, once it ends or the run does.
  struct Heard {
    std::string stem;
    std::uint64_t start = 0, frames = 0;
    double sum_squares = 0;                       // of its own output, both sides
    double block_squares = 0, loudest_block = 0;  // its loudest 100 ms, as a mean square
    bool overlapped = false;                      // a voice that started while another spoke
  };
  std::vector<Heard> finish();
  int asked(const std::string& stem) const;
  // Samples the 16-bit sum clipped before the limiter saw them.
  long clipped() const { return clipped_; }

 private:
  struct Playing {
    const Sound* sound;
    std::string stem;
    std::size_t at = 0;
    bool loop;
    int volume;  // SDL's: chunk volume times channel volume over 128
    std::uint64_t id;
    platform::GainRamp duck;
    Heard heard;
  };
  const Sound* sound(const std::string& stem);

  std::filesystem::path dir_;
  platform::MixGroups groups_;
  MixChoice choice_;
  platform::MixPlan plan_;
  platform::Limiter limiter_;
  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  std::map<std::string, int> chunk_volume_;
  std::map<std::string, int> asked_;
  std::vector<Playing> playing_;
  std::vector<Heard> done_;
  std::uint64_t now_ = 0;
  long clipped_ = 0;
};

}  // namespace mixdown
