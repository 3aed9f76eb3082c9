/*
 * Two helpers shared by the tunes: one bundles notes with their mix settings, the other copies a
 * transposed stretch of bars.
 */
#include "tunes.h"

namespace soundgen {

Track part(Instrument instrument, std::vector<NoteEvent> notes, double gain, double pan,
           double gate, double echo_send) {
  Track t;
  t.instrument = instrument;
  t.notes = std::move(notes);
  t.gain = gain;
  t.pan = pan;
  t.gate = gate;
  t.echo_send = echo_send;
  return t;
}

std::vector<NoteEvent> bars_of(const std::vector<NoteEvent>& notes, int beats_per_bar,
                               int first_bar, int last_bar, int transpose) {
  std::vector<NoteEvent> out;
  for (NoteEvent n : notes) {
    // A note belongs to the bar it starts in and keeps its beat, so the copy lines up with the
    // original.
    if (n.beat + 1e-6 >= first_bar * beats_per_bar && n.beat + 1e-6 < last_bar * beats_per_bar) {
      n.midi += transpose;
      out.push_back(n);
    }
  }
  return out;
}

}  // namespace soundgen
