/*
 * Builds a swung 16-bar tune in four at 112 bpm, with a vibraphone melody over walking bass,
 * electric piano and a light ride pattern. The swing is set once on the song and shifts notes and
 * drums alike when it is rendered.
 */
#include "tunes.h"

namespace soundgen {
namespace {

// The accidentals follow the harmony: G#5 in bars 6 and 12 belongs to E7, and Eb5 in bar 10 to
// Cm6. Change them along with the chords.
constexpr const char* kMelody =
    "D5e E5e G5q B5q. A5e | G5q E5h D5q | C5e E5e G5q C6q. B5e | A5q F#5q D5h | "
    "D5e E5e G5q B5q D6q | B5e A5e G#5q E5q B4q | C5q E5q A5q G5q | F#5h Re D5e E5e F#5e | "
    "G5q. E5e G5q B5q | A5q. Eb5e G5q A5q | F#5e A5e D6q B5q A5q | G#5h B5q G#5q | "
    "A5e B5e C6q A5q E5q | F#5q A5q C6q D6q | B5q G5q G#5q E5q | A5q. G5e F#5q Rq |";

constexpr const char* kChords =
    "Gmaj7 Em7 Am7 D7 Gmaj7 E7 Am7 D7 Cmaj7 Cm6 Bm7 E7 Am7 D7 G,E7 Am7,D7";

}  // namespace

Song tune_day_three() {
  Song song;
  song.bpm = 112.0;
  song.bars = 16;
  // A beat lasts about 0.536 s, so off-beat eighths fall 0.343 s into it instead of 0.268 s.
  song.swing = 0.64;
  song.seed = 303;
  const auto melody = parse_melody(kMelody, song.beats_per_bar);
  const auto chords = parse_chords(kChords, song.beats_per_bar);
  check_length(melody, song, "day three melody");
  song.tracks.push_back(part(Instrument::kVibes, melody, 1.0, 0.15, 0.95, 0.35));
  song.tracks.push_back(
      part(Instrument::kUprightBass, make_bass(chords, BassStyle::kWalking, 40), 0.6, 0.0, 0.85));
  song.tracks.push_back(
      part(Instrument::kEPiano, make_comp(chords, CompStyle::kCharleston, 55), 0.45, -0.3, 0.9));
  DrumPattern drums;
  // With two steps to a beat, every odd step is an off-beat eighth and takes the full swing.
  drums.steps_per_beat = 2;
  drums.groove = {
      {Drum::kRide, "x.xxx.xx"},
      {Drum::kClosedHat, "..x...x."},
      {Drum::kKick, "o...o..."},
      {Drum::kSnare, ".....o.."},
  };
  drums.fill = {
      {Drum::kRide, "x.xx...."},
      {Drum::kClosedHat, "..x....."},
      {Drum::kKick, "x.....x."},
      {Drum::kSnare, "....x.xX"},
  };
  song.drums = make_drums(drums, song.bars, song.beats_per_bar);
  song.drum_gain = 0.7;
  song.echo_beats = 1.5;
  song.echo_feedback = 0.25;
  song.reverb_mix = 0.22;
  return song;
}

}  // namespace soundgen
