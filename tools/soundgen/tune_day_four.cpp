/*
 * Builds a 16-bar tune in four at 126 bpm, with a steel pan melody over plucked bass, marimba, pad
 * and hand drums. The melody is parsed and checked against the bar count, while one chord list
 * drives the bass, marimba and pad, so changing a chord moves all three together.
 */
#include "tunes.h"

namespace soundgen {
namespace {

constexpr const char* kMelody =
    "F#5e A5e Re A5e B5q A5q | G5e B5e Re B5e D6q B5q | A5e C#6e Re E6e D6q C#6q | "
    "D6q. A5e F#5q Rq | F#5e A5e Re A5e B5q A5q | B5e D6e Re D6e E6q D6q | "
    "C#6e E6e Re G5e F#5q E5q | D5h Rq A4q | B4e D5e G5q G5e A5e B5q | "
    "C#5e E5e A5q A5e B5e C#6q | C#6q. A5e F#5q A5q | B5h F#5q D5q | "
    "G5e A5e B5e D6e Re B5e G5q | A5e B5e C#6e E6e Re C#6e A5q | F#6q D6q D6e B5e F#5q | "
    "G5e B5e D6q C#6e B5e A5q |";

// One entry per bar, sixteen in all; a comma puts two chords in one bar, as in the last two.
constexpr const char* kChords = "D G A7 D D G A7 D G A7 F#m Bm G A7 D,Bm G,A7";

}  // namespace

Song tune_day_four() {
  Song song;
  song.bpm = 126.0;
  song.bars = 16;
  song.seed = 404;
  const auto melody = parse_melody(kMelody, song.beats_per_bar);
  const auto chords = parse_chords(kChords, song.beats_per_bar);
  check_length(melody, song, "day four melody");
  song.tracks.push_back(part(Instrument::kSteelPan, melody, 1.0, 0.1, 0.9, 0.3));
  song.tracks.push_back(
      part(Instrument::kPluckBass, make_bass(chords, BassStyle::kTresillo, 38), 1.0, 0.0, 0.85));
  song.tracks.push_back(
      part(Instrument::kMarimba, make_comp(chords, CompStyle::kArpeggio, 62), 0.5, -0.35, 0.8));
  song.tracks.push_back(
      part(Instrument::kPad, make_comp(chords, CompStyle::kSustained, 54), 0.6, 0.3, 0.95));
  DrumPattern drums;
  // Four steps to a beat make each lane 16 characters per bar; the kick accents at steps 0 and 8
  // are beats 1 and 3.
  drums.steps_per_beat = 4;
  drums.groove = {
      {Drum::kKick, "X.....o.X......."},     {Drum::kRim, "x..x..x...x.x..."},
      {Drum::kShaker, "xoooxoooxoooxooo"},   {Drum::kCongaHigh, "..x..x....x..x.."},
      {Drum::kCongaLow, ".......x.......x"},
  };
  // Played in bars 8 and 16 under the default phrase length. It replaces the whole groove, so the
  // rim, which has no lane here, drops out while the congas get busier.
  drums.fill = {
      {Drum::kKick, "X.......X......."},
      {Drum::kShaker, "xoooxoooxoooxooo"},
      {Drum::kCongaHigh, "..x..x..x.x.x.x."},
      {Drum::kCongaLow, ".......x.x.x.xxx"},
  };
  song.drums = make_drums(drums, song.bars, song.beats_per_bar);
  song.drum_gain = 0.6;
  song.echo_beats = 0.75;
  song.reverb_mix = 0.2;
  return song;
}

}  // namespace soundgen
