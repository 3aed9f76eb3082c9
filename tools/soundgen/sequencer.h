#pragma once

#include <cstdint>
#include <vector>

#include "audio_buffer.h"
#include "effects.h"
#include "instruments.h"
#include "notation.h"
#include "patterns.h"

namespace soundgen {

struct Track {
  Instrument instrument = Instrument::kChipLead;
  std::vector<NoteEvent> notes;
  double gain = 1.0;
  double pan = 0.0;   // -1 left .. 1 right
  double gate = 0.9;  // share of the written length that is held (articulation)
  double echo_send = 0.0;
};

struct Song {
  double bpm = 120.0;
  int beats_per_bar = 4;
  int bars = 16;
  double swing = 0.5;  // where the off-beat eighth falls inside the beat; 2/3 is a full shuffle
  std::vector<Track> tracks;
  std::vector<DrumHit> drums;
  double drum_gain = 1.0;
  double echo_beats = 0.75;
  double echo_feedback = 0.3;
  double echo_mix = 0.35;
  double reverb_mix = 0.2;
  double peak = 0.7;            // headroom left by mastering
  double one_shot_seconds = 0;  // fixed length for jingles; 0 renders until the last tail ends
  std::uint64_t seed = 1;
};

// Loops are exactly bars * beats long with every tail wrapped round onto the start, so the
// end flows into the beginning. One-shots end when the last note (or one_shot_seconds) ends.
Buffer render_song(const Song& song, Edge edge);

// Tunes are written bar by bar; this catches a wrong bar count before it becomes a hiccup.
void check_length(const std::vector<NoteEvent>& notes, const Song& song, const char* what);

}  // namespace soundgen
