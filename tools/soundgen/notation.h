#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

struct NoteEvent {
  double beat = 0.0;    // onset, in beats from the start of the tune
  double length = 1.0;  // written length, in beats
  int midi = 60;
  double velocity = 1.0;
};

// Melodies are written as space-separated tokens, one per note or rest:
//   <A-G>[#|b]<octave><duration>   e.g. "F#5q", "Bb4e."   (C4 = MIDI 60)
//   R<duration>                    rest
//   |                              bar line: the bar must add up to beats_per_bar
// Durations: w=4 h=2 q=1 e=1/2 s=1/4 t=1/3 beats; a trailing '.' adds half again.
// Throws std::invalid_argument on malformed input, naming the token.
std::vector<NoteEvent> parse_melody(std::string_view text, int beats_per_bar);

struct ChordSpan {
  double beat = 0.0;
  double length = 0.0;
  int root_pc = 0;             // pitch class, C = 0
  std::vector<int> intervals;  // semitones above the root, root included
};

// One whitespace-separated entry per bar; "Dm,G" splits the bar evenly.
// Qualities: "" m 7 maj7 m7 m6 6 dim sus4.
std::vector<ChordSpan> parse_chords(std::string_view text, int beats_per_bar);

}  // namespace soundgen
