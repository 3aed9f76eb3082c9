/*
 * Synthesises drum hits as mono sample lists from decaying sines and filtered noise. render_drum
 * picks a recipe and its level, and drum_pan gives the matching stereo place separately. The
 * recipes draw noise from the caller's Rng one frame at a time, so the length of one hit shifts
 * the noise of the hits after it.
 */
#include "drums.h"

#include <cmath>

#include "audio_buffer.h"
#include "dsp.h"

namespace soundgen {
namespace {

// A 1 ms ramp so even the sharpest transient starts from zero.
double onset(double t) {
  return t < 0.001 ? t / 0.001 : 1.0;
}

// A sine whose pitch drops from 163 Hz towards 48 gives the thump, and a noise burst that fades
// within a few milliseconds gives the beater.
std::vector<float> kick(double vel, Rng& rng) {
  std::vector<float> out(seconds_to_frames(0.35));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double freq = 48.0 + 115.0 * std::exp(-t / 0.03);
    // The pitch moves, so phase is accumulated; at 0.03 s it is falling through about 90 Hz.
    phase += freq / kSampleRate;
    const double body = sine01(phase) * std::exp(-t / 0.11);
    const double click = 0.25 * rng.noise() * std::exp(-t / 0.002);
    out[i] = static_cast<float>(vel * onset(t) * (body + click));
  }
  return out;
}

// Mixes a short 185 Hz tone with longer-lasting noise. The pitch is constant, so 185 * t serves as
// the phase.
std::vector<float> snare(double vel, Rng& rng) {
  std::vector<float> out(seconds_to_frames(0.25));
  Svf hp;
  hp.set(1800.0, 0.8);
  Svf soften;
  soften.set(9000.0, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double tone = 0.45 * sine01(185.0 * t) * std::exp(-t / 0.04);
    // Highpass then lowpass keeps the noise roughly between 1800 and 9000 Hz; each filter carries
    // its own state through the hit.
    const double wires = soften.process(hp.process(rng.noise()).high).low;
    const double rattle = 0.8 * wires * std::exp(-t / 0.065);
    out[i] = static_cast<float>(vel * onset(t) * (tone + rattle));
  }
  return out;
}

// Shared by the hats, shaker and crash, and as the noise layer of ride and rim. band picks the
// bandpass output, otherwise the highpass. attack replaces onset here: the shaker's 12 ms swells
// in, the hats' 0.5 ms strikes.
std::vector<float> filtered_noise(double seconds, double cutoff, double q, bool band, double attack,
                                  double decay, double vel, Rng& rng) {
  std::vector<float> out(seconds_to_frames(seconds));
  Svf filter;
  filter.set(cutoff, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const Svf::Out f = filter.process(rng.noise());
    const double env = (t < attack ? t / attack : 1.0) * std::exp(-t / decay);
    out[i] = static_cast<float>(vel * env * (band ? f.band : f.high));
  }
  return out;
}

std::vector<float> ride(double vel, Rng& rng) {
  std::vector<float> out = filtered_noise(0.7, 7000.0, 0.7, false, 0.001, 0.22, 0.25 * vel, rng);
  // These partials aren't multiples of one another, so they ring as metal rather than as a note.
  constexpr double kPing[] = {3150.0, 4720.0, 5930.0};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double metal = 0.0;
    for (double f : kPing) metal += sine01(f * t);
    out[i] += static_cast<float>(vel * onset(t) * 0.05 * metal * std::exp(-t / 0.3));
  }
  return out;
}

std::vector<float> rim(double vel, Rng& rng) {
  // vel scales both this noise layer and the tone added below, keeping their balance at any
  // velocity.
  std::vector<float> out = filtered_noise(0.06, 4000.0, 2.0, true, 0.0005, 0.006, 0.6 * vel, rng);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] += static_cast<float>(vel * onset(t) * 0.5 * sine01(1750.0 * t) * std::exp(-t / 0.012));
  }
  return out;
}

// The pitch starts a quarter high and settles with a 10 ms constant: a base of 285 Hz begins near
// 356.
std::vector<float> conga(double base_hz, double vel, Rng& rng) {
  std::vector<float> out(seconds_to_frames(0.3));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += base_hz * (1.0 + 0.25 * std::exp(-t / 0.01)) / kSampleRate;
    const double body = sine01(phase) * std::exp(-t / 0.12);
    const double slap = 0.2 * rng.noise() * std::exp(-t / 0.004);
    out[i] = static_cast<float>(vel * onset(t) * (body + slap));
  }
  return out;
}

}  // namespace

// The factors on velocity set the pieces' levels against each other; kick and snare take it in
// full.
std::vector<float> render_drum(Drum drum, double velocity, Rng& rng) {
  switch (drum) {
    case Drum::kKick:
      return kick(velocity, rng);
    case Drum::kSnare:
      return snare(velocity, rng);
    case Drum::kClosedHat:
      return filtered_noise(0.08, 8000.0, 0.7, false, 0.0005, 0.018, 0.4 * velocity, rng);
    case Drum::kOpenHat:
      return filtered_noise(0.4, 7500.0, 0.7, false, 0.0005, 0.12, 0.35 * velocity, rng);
    case Drum::kRide:
      return ride(velocity, rng);
    case Drum::kRim:
      return rim(velocity, rng);
    case Drum::kShaker:
      return filtered_noise(0.12, 6500.0, 1.2, true, 0.012, 0.03, 0.5 * velocity, rng);
    case Drum::kCongaLow:
      return conga(190.0, 0.6 * velocity, rng);
    case Drum::kCongaHigh:
      return conga(285.0, 0.55 * velocity, rng);
    case Drum::kCrash:
      return filtered_noise(1.6, 4500.0, 0.6, false, 0.001, 0.55, 0.45 * velocity, rng);
  }
  // A Drum without a case yields an empty hit, so a new piece needs one here; in drum_pan it would
  // merely sit in the centre.
  return {};
}

double drum_pan(Drum drum) {
  switch (drum) {
    case Drum::kClosedHat:
    case Drum::kOpenHat:
      return 0.3;
    case Drum::kRide:
      return -0.3;
    case Drum::kShaker:
      return 0.4;
    case Drum::kCongaLow:
      return -0.35;
    case Drum::kCongaHigh:
      return -0.2;
    case Drum::kRim:
      return 0.15;
    // Kick, snare and crash.
    default:
      return 0.0;
  }
}

}  // namespace soundgen
