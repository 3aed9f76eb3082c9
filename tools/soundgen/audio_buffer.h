/*
 * Holds the sample buffer and the one sample rate that turn seconds into frames and back.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// Interleaved float samples, nominally in [-1, 1].
struct Buffer {
  int channels = 1;
  std::vector<float> samples;

  Buffer() = default;
  Buffer(int channel_count, std::size_t frame_count)
      : channels(channel_count), samples(frame_count * static_cast<std::size_t>(channel_count)) {}

  // A frame is one sample per channel, so 6 stereo samples are 3 frames; channels must not be
  // zero.
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
  float& at(std::size_t frame, int channel) {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
  float at(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

// Rounds to the nearest frame: 0.0006 s is 26.46, so 26. Negative times give 0 rather than an
// invalid unsigned cast.
inline std::size_t seconds_to_frames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace soundgen
