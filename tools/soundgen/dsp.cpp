/*
 * Provides the signal parts the sound generators build on: oscillators, an envelope and filters.
 * Phases are counted in cycles, not radians, and dt is the phase step per sample. The filters keep
 * state between samples, so each signal needs its own.
 */
#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio_buffer.h"

namespace soundgen {
namespace {

// Smooths a jump at phase 0 over one sample either side. The correction goes from 0 up to 1 before
// the wrap, then from -1 back to 0.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double pulse(double phase, double dt, double width) {
  double v = phase < width ? 1.0 : -1.0;
  v += poly_blep(phase, dt);
  // The falling edge sits at phase width, so the phase is shifted to put it at 0.
  v -= poly_blep(std::fmod(phase + 1.0 - width, 1.0), dt);
  return v - (2.0 * width - 1.0);  // keep narrow pulses centred
}

// The extra entry lets index 4095 interpolate towards 4096.
constexpr std::size_t kSineSize = 4096;

std::array<double, kSineSize + 1> make_sine_table() {
  std::array<double, kSineSize + 1> table{};
  for (std::size_t i = 0; i <= kSineSize; ++i) {
    table[i] = std::sin(kTwoPi * static_cast<double>(i) / kSineSize);
  }
  return table;
}

}  // namespace

double sine01(double phase) {
  static const std::array<double, kSineSize + 1> kTable = make_sine_table();
  const double pos = (phase - std::floor(phase)) * kSineSize;
  const auto i = static_cast<std::size_t>(pos);
  const double frac = pos - static_cast<double>(i);
  return kTable[i] + frac * (kTable[i + 1] - kTable[i]);
}

double midi_to_hz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Release starts from the level reached at gate, even mid-attack: attack 0.1 and gate 0.05 start
// it at 0.5, and halfway through it is 0.125.
double Adsr::level(double t, double gate) const {
  auto held = [this](double at) {
    if (at < attack) return at / attack;
    return sustain + (1.0 - sustain) * std::exp(-(at - attack) / decay);
  };
  if (t < 0.0) return 0.0;
  if (t < gate) return held(t);
  if (release <= 0.0) return 0.0;
  const double x = (t - gate) / release;
  if (x >= 1.0) return 0.0;
  const double fade = 1.0 - x;
  return held(gate) * fade * fade;
}

double oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::kSine:
      return sine01(phase);
    case Wave::kTriangle:
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::kSaw:
      // The saw falls at the wrap, so the correction is subtracted.
      return 2.0 * phase - 1.0 - poly_blep(phase, dt);
    case Wave::kSquare:
      return pulse(phase, dt, 0.5);
    case Wave::kPulse25:
      return pulse(phase, dt, 0.25);
  }
  return 0.0;
}

void Svf::set(double cutoff_hz, double q) {
  // The tangent below grows without bound at half the sample rate, so the cutoff stops at 19845
  // Hz.
  const double fc = std::clamp(cutoff_hz, 10.0, 0.45 * kSampleRate);
  const double g = std::tan(kPi * fc / kSampleRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // State for the next sample; set leaves it alone, so retuning mid-sound is possible.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

void OnePoleLowpass::set(double cutoff_hz) {
  coeff_ = 1.0 - std::exp(-kTwoPi * cutoff_hz / kSampleRate);
}

}  // namespace soundgen
