#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/mix_group.hpp"

namespace platform::sdl {

// Each group's loudness aim and the highest peak it may reach. The three ceilings add up to less
// than full scale, so a music, a voice and an effect at their loudest together never clip.
struct GroupLevel {
  double loud_db;  // loudest 100 ms of the sound, as RMS in dB of full scale
  double peak;     // linear, of full scale
};
GroupLevel group_level(MixGroup group);

// Measures interleaved 16-bit samples handed over in pieces, in order, `count` in all: their
// peak and their loudest 100 ms.
class LevelMeter {
 public:
  LevelMeter(std::size_t count, int channels, int rate);
  void add(const std::int16_t* samples, std::size_t n);
  // The gain (0..1) that brings them to the group's level, or to another aim.
  double gain(MixGroup group) const { return gain(group_level(group)); }
  double gain(GroupLevel aim) const;

 private:
  std::size_t window_ = 0, hop_ = 1;
  std::vector<std::int16_t> recent_;  // the last window's samples, as a ring
  std::size_t seen_ = 0;
  double peak_ = 0, loudest_ = 0;
  bool valid_ = false;
};

// The gain (0..1) that brings interleaved 16-bit samples to their group's level.
double level_gain(const std::int16_t* samples, std::size_t count, int channels, int rate,
                  MixGroup group);

// The same for a 16-bit PCM WAV file, read piece by piece; nothing when it is not one.
std::optional<double> wav_level_gain(const std::filesystem::path& file, MixGroup group);
std::optional<double> wav_level_gain(const std::filesystem::path& file, GroupLevel aim);

}  // namespace platform::sdl
