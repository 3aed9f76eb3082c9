#pragma once

#include <cstdint>
#include <vector>

#include "dsp.h"

namespace soundgen {

// A struck component of an additive tone; decay_seconds <= 0 means it rings while held.
struct Partial {
  double ratio;
  double amplitude;
  double decay_seconds;
};

// One data-driven synth voice; every instrument in the game is a preset of this.
struct VoicePreset {
  Wave wave = Wave::kSine;
  std::vector<Partial> partials;  // when set, replaces `wave` with an additive tone
  Adsr envelope;
  double detune_cents = 0.0;  // second oscillator, for chorus/musette width
  double sub_octave = 0.0;    // sine an octave down, for bass weight
  double vibrato_semitones = 0.0;
  double vibrato_hz = 5.5;
  double vibrato_delay = 0.2;
  double tremolo_depth = 0.0;
  double tremolo_hz = 5.0;
  double fm_ratio = 0.0;  // sine carrier phase-modulated by a sine at ratio * f
  double fm_index = 0.0;
  double fm_decay = 0.5;
  double cutoff_hz = 0.0;  // 0: unfiltered
  double cutoff_keytrack = 0.0;
  double cutoff_env = 0.0;  // extra cutoff at note start, as a multiple
  double cutoff_env_seconds = 0.1;
  double resonance = 0.707;
  double breath = 0.0;           // filtered noise mixed in
  double scoop_semitones = 0.0;  // starts this far off pitch and glides in
  double scoop_seconds = 0.05;
  double gain = 1.0;
};

enum class Instrument {
  kChipLead,
  kAccordion,
  kFlute,
  kVibes,
  kSteelPan,
  kMarimba,
  kBell,
  kCelesta,
  kEPiano,
  kOrgan,
  kPad,
  kBrass,
  kPluckBass,
  kUprightBass,
  kTuba,
};

VoicePreset preset_for(Instrument instrument);

// Renders a note held for gate_seconds plus its release, mono, starting at zero.
std::vector<float> render_note(const VoicePreset& voice, double midi, double gate_seconds,
                               double velocity, std::uint64_t seed);

}  // namespace soundgen
