/*
 * Turns decoded speech into a finished mono clip. The input is averaged to one channel, trimmed to
 * its audible span, then read at a fractional step that changes sample rate and pitch in one pass.
 * Each output sample goes through the filters in order, since they carry state from one sample to
 * the next, and the whole clip is faded and normalised last.
 */
#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "effects.h"
#include "voice.h"

namespace soundgen {
namespace {

std::vector<float> to_mono(const Buffer& b) {
  std::vector<float> mono(b.frames());
  for (std::size_t f = 0; f < mono.size(); ++f) {
    float sum = 0.0f;
    for (int c = 0; c < b.channels; ++c) sum += b.at(f, c);
    mono[f] = sum / static_cast<float>(b.channels);
  }
  return mono;
}

// Catmull-Rom: smooth enough for speech, and we only ever read between input samples.
double cubic_at(const std::vector<float>& x, double pos) {
  // Needs a non-empty x. Neighbours beyond either end repeat the end sample, so positions in the
  // first and last intervals still have four points.
  const auto last = static_cast<std::ptrdiff_t>(x.size()) - 1;
  const auto i = static_cast<std::ptrdiff_t>(std::floor(pos));
  auto s = [&](std::ptrdiff_t k) {
    return static_cast<double>(x[std::clamp(k, std::ptrdiff_t{0}, last)]);
  };
  const double t = pos - static_cast<double>(i);
  const double p0 = s(i - 1), p1 = s(i), p2 = s(i + 1), p3 = s(i + 2);
  return p1 + 0.5 * t *
                  (p2 - p0 +
                   t * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3 + t * (3.0 * (p1 - p2) + p3 - p0)));
}

}  // namespace

Buffer polish_voice(const Buffer& input, int source_rate, double pitch_shift) {
  const std::vector<float> mono = to_mono(input);
  float loudest = 0.0f;
  for (float s : mono) loudest = std::max(loudest, std::fabs(s));
  // Covers empty input as well as pure silence, so mono.size() - 1 below cannot wrap around.
  if (loudest <= 0.0f) return Buffer(1, 0);
  // Relative to the peak, so quiet and loud recordings trim alike; the peak itself always passes,
  // which stops the first scan.
  const float threshold = 0.03f * loudest;
  std::size_t first = 0;
  while (first < mono.size() && std::fabs(mono[first]) < threshold) ++first;
  std::size_t last = mono.size() - 1;
  while (last > first && std::fabs(mono[last]) < threshold) --last;
  // Keeps 10 ms before and 40 ms after the detected span so soft onsets and tails are not cut off.
  const double margin_before = 0.01 * source_rate;
  const double margin_after = 0.04 * source_rate;
  const double from = std::max(0.0, static_cast<double>(first) - margin_before);
  const double to =
      std::min(static_cast<double>(mono.size() - 1), static_cast<double>(last) + margin_after);

  // Input samples advanced per output sample. A pitch_shift of 1.03 reads 3% faster, so one second
  // of speech becomes about 0.97 s.
  const double step = source_rate * pitch_shift / kSampleRate;
  Buffer out(1, static_cast<std::size_t>((to - from) / step));
  // Interpolation leaves faint mirror images above the source band; two gentle poles at the
  // top of that band clear them.
  Svf anti_image[2];
  // The source band's upper edge, half of source_rate, moves with the pitch shift, so the cutoff
  // does too: 22050 Hz at 1.03 gives about 10220 Hz.
  for (Svf& f : anti_image) f.set(0.45 * source_rate * pitch_shift, 0.6);
  OnePoleLowpass rumble;
  rumble.set(110.0);
  OnePoleLowpass body;
  body.set(1800.0);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    double x = cubic_at(mono, from + static_cast<double>(i) * step);
    for (Svf& f : anti_image) x = f.process(x).low;
    const double clean = x - rumble.process(x);
    // Lift the presence band so short lines cut through the music.
    out.samples[i] = static_cast<float>(clean + 0.6 * (clean - body.process(clean)));
  }
  remove_dc(out);
  fade_in(out, 0.005);
  fade_out(out, 0.03);
  normalize_peak(out, 0.89);
  return out;
}

}  // namespace soundgen
