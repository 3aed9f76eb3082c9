#pragma once

#include <cstddef>

#include "audio_buffer.h"
#include "effects.h"

namespace soundgen {

// Fills a mono buffer from a function of time in seconds.
template <typename Fn>
Buffer synth_mono(double seconds, Fn&& sample_at) {
  Buffer out(1, seconds_to_frames(seconds));
  for (std::size_t i = 0; i < out.frames(); ++i) {
    out.samples[i] = static_cast<float>(sample_at(static_cast<double>(i) / kSampleRate));
  }
  return out;
}

// One-shot finishing: no DC, smooth ends, a fixed peak.
inline Buffer finish(Buffer b, double fade_seconds, double peak_target) {
  remove_dc(b);
  fade_in(b, 0.001);
  fade_out(b, fade_seconds);
  normalize_peak(b, peak_target);
  return b;
}

}  // namespace soundgen
