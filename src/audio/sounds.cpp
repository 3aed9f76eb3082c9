/*
 * Turns one generated list of stems and sample counts into two tables keyed by stem: the mixer
 * group each sound plays in and its length in steps.
 */
#include "audio/sounds.hpp"

#include <string>

#include "audio/sound_board.hpp"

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

platform::MixGroups mix_groups() {
  platform::MixGroups groups;
  for (const auto& s : kLengths) {
    if (s.stem[0] != '\0') groups[s.stem] = platform::MixGroup::Effect;
  }
  // These named groups are set after the loop because a later assignment replaces the Effect group
  // given there.
  for (const auto music : kDayMusics) groups[std::string(music)] = platform::MixGroup::Music;
  groups[std::string(kMenuMusic)] = platform::MixGroup::Music;
  groups["maquina"] = platform::MixGroup::Music;
  groups["ambiente"] =
      platform::MixGroup::Ambience;  // the front end's, under the day-failed banner
  for (const char* voice : {"thankyou", "sorry", "hello", "hey", "bye_chica", "bye_chico"}) {
    groups[voice] = platform::MixGroup::Voice;
  }
  return groups;
}

std::unordered_map<std::string, int> sound_lengths_in_steps() {
  std::unordered_map<std::string, int> lengths;
  for (const auto& s : kLengths) {
    if (s.stem[0] == '\0') continue;
    // Rounds up at 60 steps a second, so a sound never counts as shorter than it is: 44100 samples
    // give 60 steps, 44101 give 61.
    lengths[s.stem] = static_cast<int>((s.samples * 60 + kSampleRate - 1) / kSampleRate);
  }
  return lengths;
}

}  // namespace audio
