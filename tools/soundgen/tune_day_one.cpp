/*
 * Builds a 16-bar tune in four at 124 bpm, with a chip lead over bouncing bass, off-beat organ
 * stabs and a small drum kit. Bass and organ come from the same chord list, and a bell part is cut
 * from the parsed melody, so edits to the tune carry over to it.
 */
#include "tunes.h"

namespace soundgen {
namespace {

constexpr const char* kMelody =
    "G4e C5e E5q G5q E5e C5e | A5q. G5e E5q C5q | F5e G5e A5q C6q A5q | G5h. Re D5e | "
    "E5e G5e C6q B5e A5e G5q | A5e G5e E5q C5q E5q | F5q E5q D5q B4q | C5h. Rq | "
    "A5q A5e G5e F5q A5q | G5q. F5e E5q D5q | E5q G5q B5q G5q | A5h C6q A5q | "
    "F5e A5e C6q A5e F5e C5q | D5e G5e B5q D6q B5q | C6q G5q A5q E5q | F5q A5q G5q Rq |";

constexpr const char* kChords = "C Am F G C Am Dm,G C F G Em Am F G C,Am Dm,G";

}  // namespace

Song tune_day_one() {
  Song song;
  song.bpm = 124.0;
  song.bars = 16;
  song.seed = 101;
  const auto melody = parse_melody(kMelody, song.beats_per_bar);
  const auto chords = parse_chords(kChords, song.beats_per_bar);
  check_length(melody, song, "day one melody");
  song.tracks.push_back(part(Instrument::kChipLead, melody, 1.0, 0.0, 0.85, 0.5));
  // The bell doubles bars 9 to 16 an octave up: bars count from zero, 16 is excluded, and 12 is
  // the transposition in semitones.
  song.tracks.push_back(
      part(Instrument::kBell, bars_of(melody, 4, 8, 16, 12), 0.35, 0.35, 0.5, 0.0));
  song.tracks.push_back(
      part(Instrument::kPluckBass, make_bass(chords, BassStyle::kBounce, 36), 1.0, 0.0, 0.8));
  song.tracks.push_back(
      part(Instrument::kOrgan, make_comp(chords, CompStyle::kOffbeatStabs, 60), 0.8, -0.3, 0.9));
  DrumPattern drums;
  drums.steps_per_beat = 4;
  drums.groove = {
      {Drum::kKick, "X.......X.x....."},
      {Drum::kSnare, "....X.......X..."},
      {Drum::kClosedHat, "x.o.x.o.x.o.x.o."},
  };
  // The hat stops after the third beat, leaving the fourth to the snare, which plays all four of
  // its sixteenths.
  drums.fill = {
      {Drum::kKick, "X.......X......."},
      {Drum::kSnare, "....X.....x.XoXX"},
      {Drum::kClosedHat, "x.o.x.o.x.o....."},
  };
  song.drums = make_drums(drums, song.bars, song.beats_per_bar);
  song.drum_gain = 0.55;
  song.reverb_mix = 0.18;
  return song;
}

}  // namespace soundgen
