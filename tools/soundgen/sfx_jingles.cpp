/*
 * Builds four short tunes as Song values and renders each as a one-shot. Every jingle lists its
 * parts as note strings with gain, pan, gate and echo send, sets tempo and effects, and hands the
 * song to a shared helper that fixes its length and peak and softens its end.
 */
#include "sequencer.h"
#include "sfx.h"
#include "sfx_util.h"

namespace soundgen {
namespace {

// The full-length tunes pass their beats per bar to parse_melody; these strings carry no bar lines
// and pass 0.
Track line(Instrument instrument, const char* notes, double gain, double pan, double gate = 0.9,
           double echo_send = 0.0) {
  Track t;
  t.instrument = instrument;
  t.notes = parse_melody(notes, 0);
  t.gain = gain;
  t.pan = pan;
  t.gate = gate;
  t.echo_send = echo_send;
  return t;
}

// Works on its own copy of the song and overrides its length and peak, so setting either in a
// jingle has no effect.
Buffer one_shot(Song song, double seconds, double tail_fade) {
  song.one_shot_seconds = seconds;
  song.peak = 0.8;
  Buffer b = render_song(song, Edge::kOneShot);
  // Comes on top of the 0.05 s fade that render_song applies, and after peak scaling.
  fade_out(b, tail_fade);
  return b;
}

}  // namespace

// The shop door's bell, then a bright little "we're open!" flourish.
Buffer jingle_shop_open() {
  Song s;
  s.bpm = 140.0;
  s.seed = 31;
  s.tracks = {
      line(Instrument::kBell, "E7s C#7s E7s C#7s", 0.55, 0.3),
      line(Instrument::kChipLead, "Rq C5t E5t G5t C6q", 0.8, 0.0, 0.95, 0.4),
      line(Instrument::kCelesta, "Rq E5t G5t C6t E6q", 0.6, -0.3, 0.95),
      line(Instrument::kMarimba, "Rq Rq C4q", 0.8, 0.0),
  };
  // The crash falls on beat 2, about 0.86 s in, where the lead, celesta and marimba all land on
  // their last note.
  s.drums = {{2.0, Drum::kCrash, 0.5}};
  s.drum_gain = 0.4;
  s.echo_beats = 0.5;
  s.reverb_mix = 0.25;
  return one_shot(s, 1.5, 0.3);
}

// "Ta-da-da-daaa!"
Buffer jingle_goal() {
  Song s;
  s.bpm = 150.0;
  s.seed = 32;
  s.tracks = {
      line(Instrument::kBrass, "G4t C5t E5t G5e. E5s G5q.", 1.0, 0.1, 0.9),
      line(Instrument::kChipLead, "G4t C5t E5t G5e. E5s G5q.", 0.5, -0.2, 0.9, 0.3),
      line(Instrument::kBrass, "E4t G4t C5t E5e. C5s E5q.", 0.7, -0.3, 0.9),
      line(Instrument::kTuba, "C3q G2q C3q.", 0.9, 0.0, 0.9),
  };
  // Three snare hits a third of a beat apart, each louder, shadow the opening triplet; kick and
  // crash then mark beats 1 and 2, where the long notes begin.
  s.drums = {{0.0, Drum::kSnare, 0.5}, {1.0 / 3, Drum::kSnare, 0.6}, {2.0 / 3, Drum::kSnare, 0.7},
             {1.0, Drum::kKick, 1.0},  {1.0, Drum::kCrash, 0.8},     {2.0, Drum::kKick, 1.0},
             {2.0, Drum::kSnare, 0.8}, {2.0, Drum::kCrash, 0.6}};
  s.drum_gain = 0.6;
  s.reverb_mix = 0.2;
  return one_shot(s, 1.6, 0.25);
}

// The sad trombone: a slow chromatic slide down, the last note wobbling.
Buffer jingle_failed() {
  Song s;
  s.bpm = 100.0;
  s.seed = 33;
  s.tracks = {
      line(Instrument::kBrass, "G4e F#4e F4e E4q.", 1.0, 0.0, 0.82),
      line(Instrument::kTuba, "G3e F#3e F3e E3q.", 0.5, 0.0, 0.82),
  };
  s.echo_mix = 0.0;
  s.reverb_mix = 0.2;
  // Three eighths and a dotted quarter make 3 beats, or 1.8 s at 100 bpm, so the 0.3 s fade covers
  // just the time after the written end.
  return one_shot(s, 2.1, 0.3);
}

// A sparkling run up a bright scale, then a shimmering chord: something new to cook.
Buffer jingle_new_recipe() {
  Song s;
  s.bpm = 132.0;
  s.seed = 34;
  // Nine sixteenths bring the run to its top C7 at beat 2.25; a half and a sixteenth rest make the
  // bells enter at that same moment.
  s.tracks = {
      line(Instrument::kCelesta, "C5s E5s G5s B5s D6s E6s F#6s G6s B6s C7h", 0.8, 0.2, 0.9, 0.5),
      line(Instrument::kBell, "Rh Rs C6h", 0.5, -0.4),
      line(Instrument::kBell, "Rh Rs E6h", 0.45, 0.0),
      line(Instrument::kBell, "Rh Rs G6h", 0.4, 0.4),
      line(Instrument::kBell, "Rh Rs B6h", 0.35, 0.2),
      line(Instrument::kPad, "C4w", 0.9, -0.2, 0.7),
      line(Instrument::kPad, "G4w", 0.8, 0.2, 0.7),
      line(Instrument::kPad, "E5w", 0.6, 0.0, 0.7),
  };
  s.echo_beats = 0.5;
  s.echo_feedback = 0.4;
  s.echo_mix = 0.5;
  s.reverb_mix = 0.35;
  return one_shot(s, 2.1, 0.4);
}

}  // namespace soundgen
