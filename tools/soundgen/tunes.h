#pragma once

#include "sequencer.h"

namespace soundgen {

// The day tunes and the menu tune. Each is 16+ bars, written out as readable note tables.
Song tune_day_one();    // bright and bouncy, C major
Song tune_day_two();    // cafe waltz, F major, 3/4
Song tune_day_three();  // diner swing, G major
Song tune_day_four();   // island steel pan, D major
Song tune_menu();       // relaxed and inviting, Eb major

// Keeps the tune files to notes and sound choices.
Track part(Instrument instrument, std::vector<NoteEvent> notes, double gain, double pan,
           double gate = 0.9, double echo_send = 0.0);

// Notes whose onsets fall in [first_bar, last_bar), 0-based; for doubling a section.
std::vector<NoteEvent> bars_of(const std::vector<NoteEvent>& notes, int beats_per_bar,
                               int first_bar, int last_bar, int transpose = 0);

}  // namespace soundgen
