#pragma once

#include <string_view>
#include <vector>

#include "drums.h"
#include "notation.h"

namespace soundgen {

enum class BassStyle {
  kBounce,    // root, root, fifth, octave pickup
  kWaltz,     // one note per bar, root and fifth alternating
  kWalking,   // four to the bar, chromatic approach into the next chord
  kTresillo,  // 3+3+2 eighths, the island lilt
  kHalfNotes,
};

enum class CompStyle {
  kOffbeatStabs,
  kWaltzChords,  // the "pah-pah" of oom-pah-pah
  kCharleston,
  kArpeggio,  // eighth-note broken chords
  kSustained,
};

// The bass sits in the octave starting at lowest_midi; comp voicings too, which keeps
// voice leading smooth without any search.
std::vector<NoteEvent> make_bass(const std::vector<ChordSpan>& chords, BassStyle style,
                                 int lowest_midi);
std::vector<NoteEvent> make_comp(const std::vector<ChordSpan>& chords, CompStyle style,
                                 int lowest_midi);

// One lane of a drum grid: 'X' accent, 'x' normal, 'o' ghost, '.' silent; one char per step.
struct DrumLane {
  Drum drum;
  std::string_view steps;
};

struct DrumPattern {
  int steps_per_beat = 2;
  std::vector<DrumLane> groove;
  std::vector<DrumLane> fill;  // replaces the groove on the last bar of each phrase
  int phrase_bars = 8;
};

struct DrumHit {
  double beat = 0.0;
  Drum drum = Drum::kKick;
  double velocity = 1.0;
};

std::vector<DrumHit> make_drums(const DrumPattern& pattern, int bars, int beats_per_bar);

}  // namespace soundgen
