#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "rng.h"
#include "sfx.h"
#include "sfx_util.h"

namespace soundgen {

// Motor hum plus a whirring fan and a rattle; short because the game re-triggers it.
Buffer sfx_drink_machine() {
  Rng rng(21);
  Svf hum_filter;
  hum_filter.set(900.0, 0.9);
  Svf whirr;
  double motor = 0.0;
  Buffer b = synth_mono(0.6, [&](double t) {
    const double spin_up = 0.75 + 0.25 * std::min(t / 0.12, 1.0);
    const double freq = spin_up * (96.0 + 6.0 * std::sin(kTwoPi * 7.0 * t));
    motor += freq / kSampleRate;
    motor -= std::floor(motor);
    const double hum = hum_filter.process(oscillator(Wave::kSaw, motor, freq / kSampleRate)).low;
    whirr.set(spin_up * (1100.0 + 350.0 * std::sin(kTwoPi * 3.0 * t)), 5.0);
    const double air = whirr.process(rng.noise()).band;
    const double rattle = 1.0 + 0.35 * std::sin(kTwoPi * 23.0 * t);
    const double env = std::min(t / 0.03, 1.0);
    return env * rattle * (0.8 * hum + 0.9 * air);
  });
  return finish(b, 0.09, 0.7);
}

// An old bell ringer: the clapper alternates between two bells about forty times a second,
// so the strikes blur into one long trill.
Buffer sfx_phone_ring() {
  constexpr double kBells[] = {1180.0, 1410.0};
  constexpr double kRatio[] = {1.0, 2.76, 5.4};
  constexpr double kAmp[] = {1.0, 0.45, 0.2};
  constexpr double kDecay[] = {0.25, 0.12, 0.05};
  constexpr double kStrikeEvery = 0.025;
  constexpr int kStrikes = 48;  // 1.2 s of ringing, then the bells die away
  Rng rng(22);
  // A hand-made clapper is never quite regular; the jitter also keeps strikes from adding up
  // in lockstep with the ringing bell.
  double strike_gain[64];
  double strike_at[64];
  for (int s = 0; s < 64; ++s) {
    strike_gain[s] = rng.range(0.75, 1.0);
    strike_at[s] = s * kStrikeEvery + rng.range(0.0, 0.004);
  }
  Buffer b = synth_mono(1.5, [&](double t) {
    double x = 0.0;
    const int last = std::min(static_cast<int>(t / kStrikeEvery), kStrikes - 1);
    for (int s = std::max(0, last - 32); s <= last; ++s) {
      const double local = t - strike_at[s];
      if (local < 0.0) continue;
      const double attack = std::min(local / 0.0008, 1.0);
      const double bell = kBells[s % 2];
      for (int p = 0; p < 3; ++p) {
        x += strike_gain[s] * attack * kAmp[p] * sine01(bell * kRatio[p] * local) *
             std::exp(-local / kDecay[p]);
      }
    }
    return x;
  });
  return finish(b, 0.2, 0.7);
}

}  // namespace soundgen
