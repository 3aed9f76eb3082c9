#pragma once

#include <string>
#include <unordered_map>

#include "platform/mix_group.hpp"

namespace audio {

inline constexpr int kSampleRate = 44100;

// Which mixer group each sound plays in.
platform::MixGroups mix_groups();

// Each sound's length in steps, from the generated assets: the generator's list of sounds is the
// only one.
std::unordered_map<std::string, int> sound_lengths_in_steps();

}  // namespace audio
