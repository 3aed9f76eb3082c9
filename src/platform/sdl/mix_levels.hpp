#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/mix_group.hpp"

namespace platform::sdl {

// Each group's loudness aim and the highest peak it may reach. The three ceilings add up to less
// than full scale, so a music, a voice and an effect at their loudest together never clip.
struct GroupLevel {
  double loud_db;  // loudest 100 ms of the sound, as RMS in dB of full scale
  double peak;     // linear, of full scale
};
GroupLevel group_level(MixGroup group);

// The gain (0..1) that brings interleaved 16-bit samples to their group's level.
double level_gain(const std::int16_t* samples, std::size_t count, int channels, int rate,
                  MixGroup group);

}  // namespace platform::sdl
