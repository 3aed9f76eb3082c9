/*
 * Turns a VoicePreset and a pitch into mono samples, and holds the table of presets. render_note
 * updates envelope, pitch, tremolo and filter cutoff once per 16-sample block, while tone produces
 * each sample from the phases and decaying levels in ToneState. Breath noise is added to the raw
 * tone before the filter, and the level factors come last. Each note starts with its own state,
 * filter and seeded noise, so notes do not affect one another.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "audio_buffer.h"
#include "rng.h"

namespace soundgen {
namespace {

// Keeps phases in the [0, 1) range that oscillator requires. Because floor rounds down, negative
// input works too: -0.25 becomes 0.75.
double wrap(double phase) {
  return phase - std::floor(phase);
}

// Every component keeps its own phase so glides and vibrato stay continuous. Decays are
// running products rather than exp() per sample, which keeps whole tunes quick to render.
struct ToneState {
  double carrier = 0.0;
  double detuned = 0.0;
  double sub = 0.0;
  double modulator = 0.0;
  double fm_index = 0.0;
  double fm_fall = 1.0;
  double detune_ratio = 1.0;
  std::vector<double> phases;
  std::vector<double> amps;
  std::vector<double> falls;
};

// Factor that, applied once per sample, leaves 1/e (about 37%) after the given time. Zero or less
// returns 1.0, which is how a partial rings without decaying.
double per_sample_fall(double seconds) {
  return seconds > 0.0 ? std::exp(-1.0 / (seconds * kSampleRate)) : 1.0;
}

ToneState start_tone(const VoicePreset& v) {
  ToneState s;
  for (const Partial& p : v.partials) {
    s.phases.push_back(0.0);
    s.amps.push_back(p.amplitude);
    s.falls.push_back(per_sample_fall(p.decay_seconds));
  }
  s.fm_index = v.fm_index;
  s.fm_fall = per_sample_fall(v.fm_decay);
  // 1200 cents make an octave, so 14 cents give a ratio of about 1.0081, or some 3.6 beats per
  // second at 440 Hz.
  s.detune_ratio = std::exp2(v.detune_cents / 1200.0);
  return s;
}

// Advances s by one sample, so it must run exactly once per output sample. Partials take
// precedence over FM, and FM over the plain oscillator.
double tone(const VoicePreset& v, ToneState& s, double freq) {
  const double dt = freq / kSampleRate;
  double x = 0.0;
  if (!v.partials.empty()) {
    for (std::size_t i = 0; i < v.partials.size(); ++i) {
      const double pdt = v.partials[i].ratio * dt;
      // A partial close to half the sample rate could alias, so it is muted; its level and phase
      // still advance, letting it return in step if the pitch glides down.
      if (pdt < 0.45) x += s.amps[i] * sine01(s.phases[i]);
      s.amps[i] *= s.falls[i];
      s.phases[i] = wrap(s.phases[i] + pdt);
    }
  } else if (v.fm_index > 0.0) {
    // fm_index is in radians but sine01 counts cycles, hence the division: 1.3 swings the phase by
    // about 0.21 of a cycle.
    x = sine01(s.carrier + s.fm_index / kTwoPi * sine01(s.modulator));
    s.fm_index *= s.fm_fall;
    s.modulator = wrap(s.modulator + v.fm_ratio * dt);
  } else {
    x = oscillator(v.wave, s.carrier, dt);
  }
  s.carrier = wrap(s.carrier + dt);
  if (v.detune_cents != 0.0 && v.partials.empty()) {
    const double dt2 = dt * s.detune_ratio;
    x = 0.5 * (x + oscillator(v.wave, s.detuned, dt2));
    s.detuned = wrap(s.detuned + dt2);
  }
  if (v.sub_octave > 0.0) {
    x += v.sub_octave * sine01(s.sub);
    s.sub = wrap(s.sub + 0.5 * dt);
  }
  return x;
}

}  // namespace

std::vector<float> render_note(const VoicePreset& v, double midi, double gate_seconds,
                               double velocity, std::uint64_t seed) {
  const double length = gate_seconds + v.envelope.release;
  std::vector<float> out(seconds_to_frames(length));
  Rng rng(seed);
  ToneState state = start_tone(v);
  Svf filter;
  const double base = midi_to_hz(midi);
  // Pitch, tremolo and filter move slowly; updating them every 16 samples is inaudible.
  constexpr std::size_t kControlEvery = 16;
  constexpr double kControlSeconds = static_cast<double>(kControlEvery) / kSampleRate;
  double freq = base;
  double tremolo = 1.0;
  double env = 0.0;
  double env_step = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlEvery == 0) {
      env = v.envelope.level(t, gate_seconds);
      // Straight line to the level one block ahead; holding env for 16 samples would turn a short
      // attack into steps.
      env_step = (v.envelope.level(t + kControlSeconds, gate_seconds) - env) / kControlEvery;
      double semis = 0.0;
      if (v.vibrato_semitones > 0.0) {
        // Vibrato waits for the delay, then deepens over 0.25 s: with a delay of 0.2 it reaches
        // half depth at 0.325 s.
        const double depth = std::clamp((t - v.vibrato_delay) / 0.25, 0.0, 1.0);
        semis += v.vibrato_semitones * depth * std::sin(kTwoPi * v.vibrato_hz * t);
      }
      if (v.scoop_semitones != 0.0) semis += v.scoop_semitones * std::exp(-t / v.scoop_seconds);
      freq = semis == 0.0 ? base : base * std::exp2(semis / 12.0);
      if (v.tremolo_depth > 0.0) {
        tremolo = 1.0 - v.tremolo_depth * 0.5 * (1.0 - std::cos(kTwoPi * v.tremolo_hz * t));
      }
      if (v.cutoff_hz > 0.0) {
        // Cutoff multiplier, separate from the amplitude env that it hides inside this block. For
        // brass at 440 Hz and full velocity the cutoff starts at (500 + 528) * 2.8 = 2878 Hz and
        // settles at 1028 Hz; softer notes are duller.
        const double env = 1.0 + v.cutoff_env * std::exp(-t / v.cutoff_env_seconds);
        filter.set((v.cutoff_hz + v.cutoff_keytrack * base) * env * (0.6 + 0.4 * velocity),
                   v.resonance);
      }
    }
    double x = tone(v, state, freq);
    if (v.breath > 0.0) x += v.breath * rng.noise();
    if (v.cutoff_hz > 0.0) x = filter.process(x).low;
    out[i] = static_cast<float>(x * env * velocity * v.gain * tremolo);
    env += env_step;
  }
  return out;
}

VoicePreset preset_for(Instrument instrument) {
  // Envelopes below are listed as attack, decay, sustain, release, and partials as ratio,
  // amplitude, decay seconds. An enumerator without a case would come back as the default sine at
  // full gain.
  VoicePreset v;
  switch (instrument) {
    case Instrument::kChipLead:
      v.wave = Wave::kPulse25;
      v.envelope = {0.004, 0.18, 0.65, 0.09};
      v.vibrato_semitones = 0.18;
      v.vibrato_delay = 0.2;
      v.cutoff_hz = 3800.0;
      v.cutoff_keytrack = 2.0;
      v.gain = 0.32;
      break;
    case Instrument::kAccordion:
      v.wave = Wave::kSaw;
      v.detune_cents = 14.0;
      v.envelope = {0.03, 0.2, 0.85, 0.09};
      v.tremolo_depth = 0.12;
      v.tremolo_hz = 6.0;
      v.cutoff_hz = 1600.0;
      v.cutoff_keytrack = 1.5;
      v.gain = 0.38;
      break;
    case Instrument::kFlute:
      v.wave = Wave::kTriangle;
      v.envelope = {0.06, 0.3, 0.85, 0.16};
      v.vibrato_semitones = 0.16;
      v.vibrato_hz = 5.0;
      v.vibrato_delay = 0.25;
      v.breath = 0.06;
      v.cutoff_hz = 1800.0;
      v.cutoff_keytrack = 1.5;
      v.scoop_semitones = -0.3;
      v.gain = 0.5;
      break;
    case Instrument::kVibes:
      // A sustain of 1.0 leaves the fading to the partials. The higher ones die sooner, so the
      // note opens bright and mellows; the other struck presets work the same way.
      v.partials = {{1.0, 1.0, 1.6}, {4.0, 0.22, 0.35}, {10.0, 0.04, 0.08}};
      v.envelope = {0.002, 1.0, 1.0, 0.35};
      v.tremolo_depth = 0.25;
      v.tremolo_hz = 5.5;
      v.gain = 0.42;
      break;
    case Instrument::kSteelPan:
      v.partials = {{1.0, 1.0, 0.7}, {2.0, 0.55, 0.4}, {3.0, 0.18, 0.22}, {4.02, 0.08, 0.12}};
      v.envelope = {0.003, 1.0, 1.0, 0.18};
      v.scoop_semitones = 0.25;
      v.scoop_seconds = 0.015;
      v.gain = 0.36;
      break;
    case Instrument::kMarimba:
      v.partials = {{1.0, 1.0, 0.32}, {3.93, 0.3, 0.05}, {9.2, 0.08, 0.02}};
      v.envelope = {0.001, 1.0, 1.0, 0.25};
      v.gain = 0.45;
      break;
    case Instrument::kBell:
      v.partials = {{1.0, 1.0, 1.1}, {2.76, 0.45, 0.45}, {5.4, 0.22, 0.22}, {8.93, 0.1, 0.1}};
      v.envelope = {0.001, 1.0, 1.0, 0.6};
      v.gain = 0.34;
      break;
    case Instrument::kCelesta:
      v.partials = {{1.0, 1.0, 0.9}, {2.0, 0.3, 0.4}, {3.0, 0.12, 0.15}, {4.1, 0.05, 0.08}};
      v.envelope = {0.002, 1.0, 1.0, 0.5};
      v.gain = 0.38;
      break;
    case Instrument::kEPiano:
      v.fm_ratio = 1.0;
      v.fm_index = 1.3;
      v.fm_decay = 0.35;
      v.envelope = {0.003, 0.9, 0.3, 0.25};
      v.gain = 0.42;
      break;
    case Instrument::kOrgan:
      // A decay of 0.0 means none, so the mix of harmonics stays fixed while the note is held.
      v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.5, 0.0}, {3.0, 0.22, 0.0}, {4.0, 0.1, 0.0}};
      v.envelope = {0.006, 0.3, 0.8, 0.06};
      v.gain = 0.2;
      break;
    case Instrument::kPad:
      v.wave = Wave::kSaw;
      v.detune_cents = 9.0;
      v.envelope = {0.35, 1.0, 0.9, 0.5};
      v.cutoff_hz = 700.0;
      v.cutoff_keytrack = 0.8;
      v.gain = 0.14;
      break;
    case Instrument::kBrass:
      v.wave = Wave::kSaw;
      v.envelope = {0.04, 0.3, 0.8, 0.14};
      v.cutoff_hz = 500.0;
      v.cutoff_keytrack = 1.2;
      v.cutoff_env = 1.8;
      v.cutoff_env_seconds = 0.18;
      v.vibrato_semitones = 0.35;
      v.vibrato_delay = 0.35;
      v.scoop_semitones = -1.0;
      v.scoop_seconds = 0.04;
      v.gain = 0.42;
      break;
    case Instrument::kPluckBass:
      v.wave = Wave::kSaw;
      v.envelope = {0.003, 0.35, 0.45, 0.06};
      v.cutoff_hz = 260.0;
      v.cutoff_keytrack = 1.0;
      v.cutoff_env = 3.0;
      v.cutoff_env_seconds = 0.08;
      v.sub_octave = 0.0;
      v.gain = 0.55;
      break;
    case Instrument::kUprightBass:
      // A softly filtered saw: enough upper harmonics to be heard on small speakers.
      v.wave = Wave::kSaw;
      v.envelope = {0.006, 0.45, 0.35, 0.08};
      v.cutoff_hz = 300.0;
      v.cutoff_keytrack = 1.0;
      v.cutoff_env = 1.2;
      v.cutoff_env_seconds = 0.06;
      v.scoop_semitones = 0.4;
      v.scoop_seconds = 0.02;
      v.gain = 0.8;
      break;
    case Instrument::kTuba:
      v.wave = Wave::kTriangle;
      v.envelope = {0.03, 0.4, 0.7, 0.12};
      // Without keytracking the cutoff ignores pitch and follows velocity alone: 400 Hz at full,
      // 320 Hz at half.
      v.cutoff_hz = 400.0;
      v.gain = 0.6;
      break;
  }
  return v;
}

}  // namespace soundgen
