/*
 * Builds the menu tune from two note strings. The melody becomes the flute part directly, while
 * the single chord list drives the bass, electric piano and pad, so one chord edit moves all
 * three. The tempo and bar count are set before the song goes to the length check and the drum
 * builder.
 */
#include "tunes.h"

namespace soundgen {
namespace {

constexpr const char* kMelody =
    "G5h. Bb5q | G5q. Eb5e C5h | C5q Eb5q G5q Ab5q | F5h. D5q | "
    "Eb5q G5q Bb5q. C6e | Bb5h. F5q | Ab5q G5q Eb5q C5q | D5h F5h | "
    "C6h Bb5q Ab5q | D6h Bb5q F5q | G5q. F5e G5q Bb5q | C6h. G5q | "
    "Ab5q G5q F5q Eb5q | F5h D5h | Eb5h. G5q | F5q. G5e F5q D5q |";

// One space-separated entry per bar, 16 to match song.bars; the last bar holds two chords joined
// by a comma.
constexpr const char* kChords =
    "Ebmaj7 Cm7 Abmaj7 Bb7 Ebmaj7 Gm7 Abmaj7 Bb7 Abmaj7 Bb Gm7 Cm7 Fm7 Bb7 Ebmaj7 Fm7,Bb7";

}  // namespace

Song tune_menu() {
  Song song;
  song.bpm = 100.0;
  song.bars = 16;
  song.seed = 505;
  const auto melody = parse_melody(kMelody, song.beats_per_bar);
  const auto chords = parse_chords(kChords, song.beats_per_bar);
  check_length(melody, song, "menu melody");
  song.tracks.push_back(part(Instrument::kFlute, melody, 1.0, 0.05, 0.95, 0.4));
  song.tracks.push_back(
      part(Instrument::kUprightBass, make_bass(chords, BassStyle::kHalfNotes, 39), 0.6, 0.0, 0.9));
  song.tracks.push_back(
      part(Instrument::kEPiano, make_comp(chords, CompStyle::kArpeggio, 55), 0.4, -0.35, 0.9, 0.2));
  song.tracks.push_back(
      part(Instrument::kPad, make_comp(chords, CompStyle::kSustained, 51), 0.9, 0.3, 0.98));
  DrumPattern drums;
  // Two steps per beat make each 8-character row 8 / 2 = 4 beats long.
  drums.steps_per_beat = 2;
  drums.groove = {
      {Drum::kKick, "x.....o."},
      {Drum::kRim, "..x...x."},
      {Drum::kShaker, "oxoxoxox"},
  };
  drums.fill = {
      {Drum::kKick, "x...x..."},
      {Drum::kRim, "..x...xx"},
      {Drum::kShaker, "oxoxoxox"},
  };
  song.drums = make_drums(drums, song.bars, song.beats_per_bar);
  song.drum_gain = 0.4;
  song.echo_beats = 1.5;
  song.echo_feedback = 0.35;
  song.reverb_mix = 0.3;
  return song;
}

}  // namespace soundgen
