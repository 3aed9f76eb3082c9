/*
 * Synthesises applause by mixing many single claps into a stereo buffer. The two public functions
 * each fill in a Crowd and pass it to render_crowd, which builds a small bank of claps, schedules
 * every person's clapping from it, adds whistles and finishes with reverb. A single seeded Rng
 * feeds all of the random choices in turn, so adding, removing or reordering a draw changes
 * everything drawn after it. The Edge value decides whether sound running past the end is cut or
 * wrapped to the start.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "dsp.h"
#include "effects.h"
#include "rng.h"
#include "sfx.h"
#include "sfx_util.h"

namespace soundgen {
namespace {

// A clap is a few milliseconds of band-limited noise; the band depends on the hands.
std::vector<float> make_clap(Rng& rng) {
  std::vector<float> clap(seconds_to_frames(0.05));
  Svf band;
  const double centre = rng.range(900.0, 2600.0);  // separate statements: fixed draw order
  const double q = rng.range(1.0, 2.0);
  band.set(centre, q);
  const double decay = rng.range(0.006, 0.012);
  float loudest = 0.0f;
  for (std::size_t i = 0; i < clap.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Rises from zero over 0.6 ms, then dies away with the drawn decay, so the clap starts without
    // a step.
    const double env = std::min(t / 0.0006, 1.0) * std::exp(-t / decay);
    const Svf::Out f = band.process(rng.noise());
    clap[i] = static_cast<float>(env * (f.band + 0.25 * f.high));
    loudest = std::max(loudest, std::fabs(clap[i]));
  }
  const double fade = 1.0 / static_cast<double>(clap.size());
  for (std::size_t i = 0; i < clap.size(); ++i) {
    // Dividing by the peak evens out the claps, leaving loudness to each person's gain. The
    // straight fade removes what the decay leaves: with 12 ms, about 1.5 percent remains after 50
    // ms.
    clap[i] *= static_cast<float>((1.0 - fade * static_cast<double>(i)) / loudest);
  }
  return clap;
}

// The crowd as individual clappers, each with their own pace, loudness and seat.
struct Crowd {
  // The default stop times lie far past any buffer here, so people clap to the end; a negative
  // whistle time means no whistle.
  int people = 30;
  double start_spread = 0.0;  // people join over this long
  double stop_from = 1e9;     // and stop somewhere between these times
  double stop_to = 1e9;
  double whistle_at[3] = {-1.0, -1.0, -1.0};
  std::uint64_t seed = 1;
};

// Adds to what is already in the buffer. With kLoop a 0.05 s clap placed at 7.99 s in an 8 s
// buffer puts its last 0.04 s at the start, so the seam carries the tail across.
void add_mono(Buffer& out, const std::vector<float>& mono, double at, float left, float right,
              Edge edge) {
  const std::size_t n = out.frames();
  const std::size_t start = seconds_to_frames(at);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    std::size_t f = start + i;
    if (f >= n) {
      if (edge == Edge::kOneShot) return;
      f %= n;
    }
    out.at(f, 0) += mono[i] * left;
    out.at(f, 1) += mono[i] * right;
  }
}

// Someone in the crowd always whistles.
std::vector<float> whistle() {
  // The pitch climbs from 1900 to 2700 Hz in 0.12 s and sinks to 2300 at the end, with a slight 6
  // Hz wobble. Because it changes, phase is summed sample by sample; computing it as frequency
  // times t would bend the pitch wrongly.
  Buffer b = synth_mono(0.55, [phase = 0.0](double t) mutable {
    const double rise = std::min(t / 0.12, 1.0);
    const double fall = std::max(0.0, (t - 0.4) / 0.15);
    const double freq = 1900.0 + 800.0 * rise - 400.0 * fall + 25.0 * std::sin(kTwoPi * 6.0 * t);
    phase += freq / kSampleRate;
    const double env = std::min(t / 0.03, 1.0) * std::min(1.0, (0.55 - t) / 0.1);
    return env * std::sin(kTwoPi * phase);
  });
  return b.samples;
}

Buffer render_crowd(const Crowd& crowd, double seconds, Edge edge) {
  Rng rng(crowd.seed);
  std::vector<std::vector<float>> claps;
  for (int i = 0; i < 16; ++i) claps.push_back(make_clap(rng));
  Buffer out(2, seconds_to_frames(seconds));
  for (int p = 0; p < crowd.people; ++p) {
    double period = rng.range(0.19, 0.28);
    if (edge == Edge::kLoop)
      period = seconds / std::round(seconds / period);  // whole claps per lap
    const double gain = rng.range(0.3, 1.0);
    const double pan = rng.range(-0.8, 0.8);
    // Equal-power panning: the squares of both sides sum to gain squared. Pan 0 gives 0.707 of the
    // gain on each side.
    const auto left = static_cast<float>(gain * std::cos((pan + 1.0) * kPi / 4.0));
    const auto right = static_cast<float>(gain * std::sin((pan + 1.0) * kPi / 4.0));
    const double joins = rng.range(0.0, crowd.start_spread);
    const double stops = rng.range(crowd.stop_from, crowd.stop_to);
    const std::size_t style = static_cast<std::size_t>(rng.uniform() * 16.0);
    for (double t = joins + rng.range(0.0, period); t < std::min(seconds, stops); t += period) {
      // A crowd that gathers starts at 0.4 of its loudness and is full after 0.24 s.
      const double swell = crowd.start_spread > 0.0 ? std::min(1.0, 0.4 + t / 0.4) : 1.0;
      const double jitter = rng.range(-0.008, 0.008);
      // Each person keeps to neighbouring claps in the bank, wrapping from 15 to 0.
      const std::size_t which = (style + static_cast<std::size_t>(rng.uniform() * 3.0)) % 16;
      const auto s = static_cast<float>(swell * rng.range(0.8, 1.0));
      // Jitter can push a clap before zero: in the loop, -0.006 becomes 7.994; in a one-shot it is
      // held at 0.
      const double at = edge == Edge::kLoop ? std::fmod(t + jitter + seconds, seconds)
                                            : std::max(0.0, t + jitter);
      add_mono(out, claps[which], at, left * s, right * s, edge);
    }
  }
  const std::vector<float> whistle_sound = whistle();
  for (double at : crowd.whistle_at) {
    if (at >= 0.0) add_mono(out, whistle_sound, at, 0.35f, 0.25f, edge);
  }
  apply_reverb(out, 0.35, edge);
  remove_dc(out);
  return out;
}

}  // namespace

Buffer applause_short() {
  Crowd crowd;
  crowd.people = 28;
  // The last clapper stops by 2.4 s, leaving 0.3 s for the reverb to ring.
  crowd.start_spread = 0.25;
  crowd.stop_from = 1.5;
  crowd.stop_to = 2.4;
  crowd.whistle_at[0] = 0.45;
  crowd.seed = 41;
  Buffer b = render_crowd(crowd, 2.7, Edge::kOneShot);
  fade_out(b, 0.5);
  normalize_peak(b, 0.8);
  return b;
}

// No fade here: it would break the seam.
Buffer applause_long_loop() {
  Crowd crowd;
  crowd.people = 40;
  crowd.whistle_at[0] = 1.2;
  crowd.whistle_at[1] = 4.1;
  crowd.whistle_at[2] = 6.6;
  crowd.seed = 42;
  Buffer b = render_crowd(crowd, 8.0, Edge::kLoop);
  normalize_peak(b, 0.8);
  return b;
}

}  // namespace soundgen
