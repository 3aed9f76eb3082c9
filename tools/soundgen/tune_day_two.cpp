/*
 * Builds a 32-bar waltz at 172 bpm, about 33.5 s long, with an accordion melody, a celesta
 * doubling, bass, accordion chords and soft percussion. Bass and chords share one chord list.
 */
#include "tunes.h"

namespace soundgen {
namespace {

// A lilting cafe waltz: A A' B A'', eight bars each.
constexpr const char* kMelody =
    "A4q C5q F5q | A5h G5q | F5q E5q D5q | E5h C5q | "
    "G4q Bb4q E5q | G5h F5q | E5e F5e G5q A5q | F5h. | "
    "A4q C5q F5q | C6h A5q | Bb5q A5q G5q | G5h E5q | "
    "Bb4q C5q E5q | G5h Bb5q | A5q G5q E5q | F5h Rq | "
    "D5q F5q Bb5q | D6h Bb5q | C6q A5q F5q | A5h. | "
    "B4q D5q F5q | G5h B5q | Bb5q A5q G5q | E5h C5q | "
    "A4q C5q F5q | A5h G5q | F5q G5q Bb5q | G5h E5q | "
    "G4q Bb4q C5q | E5h G5q | F5q A5q C6q | F5h Rq |";

// One chord per bar in four groups of eight, matching the melody's sections; the F7 closing the
// second group leads into the Bb that opens the third.
constexpr const char* kChords =
    "F F Gm C7 C7 C7 F F  F F Gm C7 C7 C7 F F7  Bb Bb F F G7 G7 C7 C7  F F Gm C7 C7 C7 F F";

}  // namespace

Song tune_day_two() {
  Song song;
  song.bpm = 172.0;
  // Must be set before the parsing, length check and drum calls below, which all read it.
  song.beats_per_bar = 3;
  song.bars = 32;
  song.seed = 202;
  const auto melody = parse_melody(kMelody, song.beats_per_bar);
  const auto chords = parse_chords(kChords, song.beats_per_bar);
  check_length(melody, song, "day two melody");
  song.tracks.push_back(part(Instrument::kAccordion, melody, 1.3, 0.1, 0.92, 0.2));
  // Doubles only the B section, bars 17 to 24, an octave higher; in threes that is beat 48 up to,
  // but not including, beat 72.
  song.tracks.push_back(
      part(Instrument::kCelesta, bars_of(melody, 3, 16, 24, 12), 0.4, -0.4, 0.6, 0.3));
  song.tracks.push_back(
      part(Instrument::kUprightBass, make_bass(chords, BassStyle::kWaltz, 36), 0.55, 0.0, 0.9));
  song.tracks.push_back(part(Instrument::kAccordion, make_comp(chords, CompStyle::kWaltzChords, 53),
                             0.55, -0.25, 0.6));
  DrumPattern drums;
  // Two steps on each of three beats make six characters per lane.
  drums.steps_per_beat = 2;
  drums.groove = {
      {Drum::kKick, "x....."},
      {Drum::kRim, "..o.o."},
      {Drum::kShaker, "xoxoxo"},
  };
  drums.fill = {
      {Drum::kKick, "x....."},
      {Drum::kRim, "..o.xx"},
      {Drum::kShaker, "xoxoxo"},
  };
  song.drums = make_drums(drums, song.bars, song.beats_per_bar);
  song.drum_gain = 0.5;
  song.echo_beats = 1.0;
  song.reverb_mix = 0.25;
  return song;
}

}  // namespace soundgen
