#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "rng.h"
#include "sfx.h"
#include "sfx_util.h"

namespace soundgen {

Buffer sfx_click() {
  Rng rng(11);
  Svf hp;
  hp.set(3000.0, 0.7);
  Buffer b = synth_mono(0.05, [&](double t) {
    const double tick = hp.process(rng.noise()).high * std::exp(-t / 0.0035);
    const double body = 0.6 * std::sin(kTwoPi * 1400.0 * t) * std::exp(-t / 0.009);
    return tick + body;
  });
  return finish(b, 0.01, 0.7);
}

// A bubble rises in pitch as it closes; that upward sweep is what reads as "plop".
Buffer sfx_plop() {
  double phase = 0.0;
  Buffer b = synth_mono(0.15, [&](double t) {
    const double freq = 320.0 * std::exp(std::min(t, 0.07) * std::log(3.2) / 0.07);
    phase += freq / kSampleRate;
    const double attack = std::min(t / 0.004, 1.0);
    const double thump = 0.35 * std::sin(kTwoPi * 150.0 * t) * std::exp(-t / 0.015);
    return attack * (std::sin(kTwoPi * phase) * std::exp(-t / 0.035) + thump);
  });
  return finish(b, 0.03, 0.7);
}

// Two bright metal strikes, the second higher: the classic "ka-ching" of a coin landing.
Buffer sfx_coin() {
  struct Strike {
    double at;
    double freq;
    double gain;
  };
  constexpr Strike kStrikes[] = {{0.0, 2637.0, 0.7}, {0.075, 3520.0, 1.0}};
  // The near-unison pair beats at a few Hz, which is what makes metal shimmer.
  constexpr double kRatio[] = {1.0, 1.004, 2.32, 4.25, 6.63};
  constexpr double kAmp[] = {1.0, 0.5, 0.5, 0.25, 0.12};
  constexpr double kDecay[] = {0.22, 0.2, 0.12, 0.06, 0.035};
  Rng rng(12);
  Buffer b = synth_mono(0.45, [&](double t) {
    double x = 0.0;
    for (const Strike& s : kStrikes) {
      const double local = t - s.at;
      if (local < 0.0) continue;
      const double attack = std::min(local / 0.0008, 1.0);
      for (int p = 0; p < 5; ++p) {
        if (s.freq * kRatio[p] > 20000.0) continue;
        x += s.gain * attack * kAmp[p] * std::sin(kTwoPi * s.freq * kRatio[p] * local) *
             std::exp(-local / kDecay[p]);
      }
      x += s.gain * 0.3 * rng.noise() * std::exp(-local / 0.0015) * attack;
    }
    return x;
  });
  return finish(b, 0.08, 0.75);
}

}  // namespace soundgen
