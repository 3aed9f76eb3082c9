/*
 * Answers whether a sound is playing by arithmetic on step numbers. play stores the step at which
 * the sound ends: a length of 5 started at step 10 plays through step 14.
 */
#include "engine/sound_tracker.hpp"

#include <algorithm>

namespace engine {

int SoundTracker::length(const std::string& stem) const {
  const auto it = lengths_.find(stem);
  // A sound of unknown length lasts one step.
  return it == lengths_.end() ? 1 : it->second;
}

void SoundTracker::play(const std::string& stem, bool loop, std::uint64_t step) {
  // Ended voices are dropped only here; playing compares steps itself, so leftovers do no harm.
  std::erase_if(voices_, [step](const Voice& v) { return !v.loop && v.end <= step; });
  voices_.push_back({stem, step + static_cast<std::uint64_t>(length(stem)), loop});
}

void SoundTracker::stop(const std::string& stem) {
  std::erase_if(voices_, [&](const Voice& v) { return v.stem == stem; });
}

bool SoundTracker::playing(const std::string& stem, std::uint64_t step) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.stem == stem && (v.loop || step < v.end); });
}

}  // namespace engine
