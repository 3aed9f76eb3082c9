#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "effects.h"
#include "rng.h"
#include "voice.h"

namespace soundgen {
namespace {

constexpr double kGap = 0.04;

// Trapezoid envelope: rises over edge seconds, holds at 1, falls over the last edge seconds. With
// length 0.2 and edge 0.03, t = 0.015 gives 0.5. The outer max keeps it from going negative past
// the end.
double window(double t, double length, double edge) {
  const double in = std::min(1.0, t / edge);
  const double out = std::min(1.0, (length - t) / edge);
  return std::max(0.0, std::min(in, out));
}

void breath(Buffer& out, std::size_t start, double seconds, Rng& rng) {
  Svf hiss;
  hiss.set(3500.0, 0.8);
  const std::size_t n = seconds_to_frames(seconds);
  for (std::size_t i = 0; i < n && start + i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out.samples[start + i] +=
        static_cast<float>(0.25 * window(t, seconds, 0.02) * hiss.process(rng.noise()).high);
  }
}

void vowel(Buffer& out, std::size_t start, const Syllable& s, bool female) {
  const double lift = female ? 1.15 : 1.0;
  const double f3 = female ? 2900.0 : 2500.0;
  Svf formants[3];
  constexpr double kGain[] = {1.0, 0.7, 0.3};
  constexpr double kWidth[] = {90.0, 110.0, 160.0};
  double phase = 0.0;
  const std::size_t n = seconds_to_frames(s.seconds);
  for (std::size_t i = 0; i < n && start + i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double x = t / s.seconds;
    const double f0 = s.pitch_from + (s.pitch_to - s.pitch_from) * x;
    const double centre[] = {lift * (s.f1_from + (s.f1_to - s.f1_from) * x),
                             lift * (s.f2_from + (s.f2_to - s.f2_from) * x), f3};
    // Retuning every 32 samples keeps the glide smooth at less cost; i = 0 qualifies, so the
    // filters are set before their first use.
    if (i % 32 == 0) {
      for (int k = 0; k < 3; ++k) formants[k].set(centre[k], centre[k] / kWidth[k]);
    }
    // Phase is accumulated rather than computed from t * f0, so the pitch glide bends without
    // jumps.
    phase += f0 / kSampleRate;
    phase -= std::floor(phase);
    const double source = oscillator(Wave::kSaw, phase, f0 / kSampleRate);
    double y = 0.0;
    for (int k = 0; k < 3; ++k) {
      y += kGain[k] * formants[k].process(source).band * kWidth[k] / centre[k];
    }
    out.samples[start + i] += static_cast<float>(window(t, s.seconds, 0.03) * y);
  }
}

}  // namespace

Buffer formant_voice(const VoiceLine& line) {
  double total = 0.02;
  for (const Syllable& s : line.fallback) total += s.noise_lead + s.seconds + kGap;
  Buffer out(1, seconds_to_frames(total));
  std::uint64_t seed = 7;
  // Seeding from the stem gives a line the same hiss on every run.
  for (const char* c = line.stem; *c != '\0'; ++c)
    seed = mix_seed(seed, static_cast<unsigned char>(*c));
  Rng rng(seed);
  double at = 0.02;
  for (const Syllable& s : line.fallback) {
    // The extra 0.02 s lets the hiss fade out under the vowel's start. For a lead of 0.07 at 0.02
    // s, breath spans 0.02 to 0.11 and the vowel starts at 0.09.
    if (s.noise_lead > 0.0) breath(out, seconds_to_frames(at), s.noise_lead + 0.02, rng);
    at += s.noise_lead;
    vowel(out, seconds_to_frames(at), s, line.female);
    at += s.seconds + kGap;
  }
  remove_dc(out);
  fade_out(out, 0.01);
  normalize_peak(out, 0.85);
  return out;
}

}  // namespace soundgen
