/*
 * Expands chord lists and drum grids into timed notes and hits for the backing parts. make_bass
 * and make_comp walk the chords and let bass_for or comp_for append one figure per chord, with
 * place fitting pitches to a given lowest note. make_drums works bar by bar from step strings.
 * Times are in beats on the same scale as the chords, and drum hits come out lane by lane within a
 * bar, not in time order.
 */
#include "patterns.h"

#include <algorithm>
#include <stdexcept>

namespace soundgen {
namespace {

int place(int pc, int lowest_midi) {
  // Finds the lowest note of pitch class pc at or above lowest_midi. The result of % can be
  // negative, hence the second one: pc 0 from 40 gives -4, then 8, so 48.
  int midi = lowest_midi + ((pc - lowest_midi) % 12 + 12) % 12;
  return midi;
}

std::vector<int> voicing(const ChordSpan& chord, int lowest_midi) {
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    // Folding each chord note into the octave from lowest_midi can produce inversions: F major
    // from 55 becomes 57, 60, 65 once sorted.
    notes.push_back(place((chord.root_pc + interval) % 12, lowest_midi));
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

void add(std::vector<NoteEvent>& out, double beat, double length, int midi, double velocity) {
  out.push_back({beat, length, midi, velocity});
}

void bass_for(std::vector<NoteEvent>& out, const ChordSpan& c, const ChordSpan& next,
              BassStyle style, int low, int bar_index) {
  const int root = place(c.root_pc, low);
  // Takes the fifth below when the one above would pass low + 14: with low 40, root 47 pairs with
  // 54 but root 48 with 43.
  const int fifth = root + 7 <= low + 14 ? root + 7 : root - 5;
  const double b = c.beat;
  const bool full = c.length >= 3.99;
  switch (style) {
    case BassStyle::kBounce:
      add(out, b, 1.0, root, 1.0);
      add(out, b + 1.5, 0.5, root, 0.7);
      if (full) {
        add(out, b + 2.0, 1.0, fifth, 0.9);
        add(out, b + 3.5, 0.5, root + 12, 0.7);
      }
      break;
    case BassStyle::kWaltz:
      add(out, b, 1.0, bar_index % 2 == 0 ? root : fifth, 1.0);
      break;
    case BassStyle::kWalking: {
      const int target = place(next.root_pc, low);
      // Stops a semitone short of the next root, coming from below when that root is higher: C to
      // F from 36 plays 36, 40, 43, 40 and lands on 41.
      const int approach = target + (target > root ? -1 : 1);
      const int third = root + c.intervals[1];
      if (full) {
        add(out, b, 1.0, root, 1.0);
        add(out, b + 1.0, 1.0, third, 0.8);
        add(out, b + 2.0, 1.0, root + 7, 0.9);
        add(out, b + 3.0, 1.0, approach, 0.8);
      } else {
        add(out, b, 1.0, root, 1.0);
        add(out, b + 1.0, 1.0, approach, 0.8);
      }
      break;
    }
    case BassStyle::kTresillo:
      add(out, b, 1.5, root, 1.0);
      if (full) {
        add(out, b + 1.5, 1.5, root, 0.75);
        add(out, b + 3.0, 1.0, fifth, 0.85);
      } else {
        add(out, b + 1.5, 0.5, fifth, 0.75);
      }
      break;
    case BassStyle::kHalfNotes:
      add(out, b, full ? 2.0 : c.length, root, 1.0);
      if (full) add(out, b + 2.0, 2.0, fifth, 0.8);
      break;
  }
}

void chord_at(std::vector<NoteEvent>& out, const std::vector<int>& notes, double beat,
              double length, double velocity) {
  for (int n : notes) add(out, beat, length, n, velocity);
}

void comp_for(std::vector<NoteEvent>& out, const ChordSpan& c, CompStyle style, int low) {
  const std::vector<int> notes = voicing(c, low);
  const double b = c.beat;
  const int beats = static_cast<int>(c.length + 0.5);
  switch (style) {
    case CompStyle::kOffbeatStabs:
      for (int i = 0; i < beats; ++i) chord_at(out, notes, b + i + 0.5, 0.3, i % 2 ? 0.8 : 0.7);
      break;
    case CompStyle::kWaltzChords:
      for (int i = 1; i < beats; ++i) chord_at(out, notes, b + i, 0.6, 0.75);
      break;
    case CompStyle::kCharleston:
      chord_at(out, notes, b, 0.8, 0.8);
      if (beats >= 4) chord_at(out, notes, b + 1.5, 0.5, 0.65);
      break;
    case CompStyle::kArpeggio: {
      std::vector<int> up = notes;
      up.push_back(notes.front() + 12);
      constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
      const int last = static_cast<int>(up.size()) - 1;
      for (int i = 0; i < beats * 2; ++i) {
        // For C major from 60 the eight steps are 60, 64, 67, 72, 67, 64, 67, 64. The clamp covers
        // chords of fewer than three notes, where index 3 would run past the end.
        const int pick = std::min(kOrder[i % 8], last);
        add(out, b + 0.5 * i, 0.5, up[static_cast<std::size_t>(pick)], i % 2 ? 0.6 : 0.8);
      }
      break;
    }
    case CompStyle::kSustained:
      chord_at(out, notes, b, c.length, 0.7);
      break;
  }
}

double step_velocity(char c) {
  switch (c) {
    case 'X':
      return 1.0;
    case 'x':
      return 0.75;
    case 'o':
      return 0.4;
    default:
      // Any other character is a rest, which make_drums skips.
      return 0.0;
  }
}

}  // namespace

std::vector<NoteEvent> make_bass(const std::vector<ChordSpan>& chords, BassStyle style,
                                 int lowest_midi) {
  std::vector<NoteEvent> out;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const ChordSpan& next = chords[(i + 1) % chords.size()];  // loops back to the top
    // With one chord per bar this is the bar number: beat 6 with length 3 is bar 2. The waltz bass
    // uses it to alternate root and fifth.
    const int bar = static_cast<int>(chords[i].beat / std::max(chords[i].length, 1.0));
    bass_for(out, chords[i], next, style, lowest_midi, bar);
  }
  return out;
}

std::vector<NoteEvent> make_comp(const std::vector<ChordSpan>& chords, CompStyle style,
                                 int lowest_midi) {
  std::vector<NoteEvent> out;
  for (const ChordSpan& c : chords) comp_for(out, c, style, lowest_midi);
  return out;
}

std::vector<DrumHit> make_drums(const DrumPattern& pattern, int bars, int beats_per_bar) {
  const std::size_t steps = static_cast<std::size_t>(pattern.steps_per_beat * beats_per_bar);
  std::vector<DrumHit> hits;
  for (int bar = 0; bar < bars; ++bar) {
    // The fill replaces the groove in the last bar of each phrase: with phrase_bars 4, bars 3 and
    // 7 counted from zero. An empty fill skips the modulo.
    const bool fill_bar = !pattern.fill.empty() && (bar + 1) % pattern.phrase_bars == 0;
    for (const DrumLane& lane : fill_bar ? pattern.fill : pattern.groove) {
      // Also protects the indexing below: 4 steps per beat in 4/4 needs exactly 16 characters.
      if (lane.steps.size() != steps) {
        throw std::invalid_argument("drum lane '" + std::string(lane.steps) + "' has wrong length");
      }
      for (std::size_t s = 0; s < steps; ++s) {
        const double velocity = step_velocity(lane.steps[s]);
        if (velocity <= 0.0) continue;
        const double beat = bar * beats_per_bar + static_cast<double>(s) / pattern.steps_per_beat;
        hits.push_back({beat, lane.drum, velocity});
      }
    }
  }
  return hits;
}

}  // namespace soundgen
