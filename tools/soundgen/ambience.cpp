#include <cmath>

#include "dsp.h"
#include "rng.h"
#include "sfx.h"
#include "sfx_util.h"

namespace soundgen {

// A quiet room under the day's result: a low murmur, a little air and a warm chord breathing
// slowly. The chord's tones and its swell make whole cycles in a lap, and the murmur's end is
// faded over its start, so the loop has no seam.
Buffer ambience_room() {
  constexpr double kLap = 6.0, kOverlap = 1.0;
  Rng rng(31);
  Svf murmur;
  murmur.set(380.0, 0.7);
  Svf air;
  air.set(2600.0, 0.6);
  const Buffer raw = synth_mono(kLap + kOverlap, [&](double t) {
    const double low = murmur.process(rng.noise()).low;
    const double hiss = air.process(rng.noise()).band;
    const double swell = 0.75 + 0.25 * std::sin(kTwoPi * 2.0 * t / kLap);
    const double chord = std::sin(kTwoPi * 110.0 * t) + 0.6 * std::sin(kTwoPi * 165.0 * t) +
                         0.35 * std::sin(kTwoPi * 220.0 * t);
    return 0.9 * low + 0.12 * hiss + 0.045 * swell * chord;
  });
  const std::size_t lap = seconds_to_frames(kLap), overlap = seconds_to_frames(kOverlap);
  Buffer out(1, lap);
  for (std::size_t i = 0; i < lap; ++i) {
    float v = raw.samples[i];
    if (i < overlap) {
      const double k = static_cast<double>(i) / static_cast<double>(overlap);
      v = static_cast<float>(raw.samples[i] * std::sqrt(k) +
                             raw.samples[lap + i] * std::sqrt(1.0 - k));
    }
    out.samples[i] = v;
  }
  normalize_peak(out, 0.5);
  return out;
}

}  // namespace soundgen
