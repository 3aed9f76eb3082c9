#include "audio/sounds.hpp"

namespace audio {

namespace {
struct SoundLength {
  const char* stem;
  long samples;
};

constexpr SoundLength kLengths[] = {
#include "sound_lengths.inc"
    {"", 0}};
}  // namespace

std::unordered_map<std::string, int> sound_lengths_in_steps() {
  std::unordered_map<std::string, int> lengths;
  for (const auto& s : kLengths) {
    if (s.stem[0] == '\0') continue;
    lengths[s.stem] = static_cast<int>((s.samples * 60 + kSampleRate - 1) / kSampleRate);
  }
  return lengths;
}

}  // namespace audio
