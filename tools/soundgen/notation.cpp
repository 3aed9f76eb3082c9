/*
 * Reads the text notation for tunes and chord charts into lists timed in beats. Both parsers cut
 * the text with split, read letter and accidental through parse_pitch_class, and keep a running
 * beat that places each entry. Malformed tokens end in fail, which throws, so no partial list is
 * returned.
 */
#include "notation.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// The parts are views into text, which must outlive them. Running i up to text.size() closes the
// last part, and empty parts are dropped, so repeated separators count as one.
std::vector<std::string_view> split(std::string_view text, char sep_a, char sep_b) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == sep_a || text[i] == sep_b) {
      if (i > start) parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

[[noreturn]] void fail(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

// Parses a pitch class with optional accidental; returns characters consumed.
std::size_t parse_pitch_class(std::string_view s, int& pc) {
  constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return 0;
  pc = kNatural[s[0] - 'A'];
  if (s.size() > 1 && s[1] == '#') {
    pc = (pc + 1) % 12;
    return 2;
  }
  if (s.size() > 1 && s[1] == 'b') {
    // Adding 11 steps down by one without going negative: Bb is (11 + 11) % 12 = 10.
    pc = (pc + 11) % 12;
    return 2;
  }
  return 1;
}

double parse_duration(std::string_view s, std::string_view token) {
  // token is the whole word, kept for the message. A dot is the one allowed second character: "e."
  // gives 0.5 * 1.5 = 0.75.
  if (s.empty() || s.size() > 2 || (s.size() == 2 && s[1] != '.')) fail("bad duration in", token);
  double beats = 0.0;
  switch (s[0]) {
    case 'w':
      beats = 4.0;
      break;
    case 'h':
      beats = 2.0;
      break;
    case 'q':
      beats = 1.0;
      break;
    case 'e':
      beats = 0.5;
      break;
    case 's':
      beats = 0.25;
      break;
    case 't':
      beats = 1.0 / 3.0;
      break;
    default:
      fail("unknown duration in", token);
  }
  return s.size() == 2 ? beats * 1.5 : beats;
}

// Downbeats a little stronger, off-beats a little softer: enough to make lines breathe.
double metric_velocity(double beat, int beats_per_bar) {
  // In 4/4, beat 4 gives 1.0, beat 5 gives 0.9 and beat 5.5 gives 0.8.
  const double in_bar = beats_per_bar > 0 ? std::fmod(beat, beats_per_bar) : beat;
  if (std::fabs(in_bar) < 1e-6) return 1.0;
  if (std::fabs(in_bar - std::round(in_bar)) < 1e-6) return 0.9;
  return 0.8;
}

}  // namespace

std::vector<NoteEvent> parse_melody(std::string_view text, int beats_per_bar) {
  std::vector<NoteEvent> notes;
  double beat = 0.0;
  double bar_start = 0.0;
  for (std::string_view token : split(text, ' ', '\n')) {
    if (token == "|") {
      // Compared with a tolerance because triplet thirds may not sum exactly. A bar line at the
      // very start throws, as no beats precede it.
      if (beats_per_bar > 0 && std::fabs(beat - bar_start - beats_per_bar) > 1e-6) {
        fail("bar does not add up before bar line at beat", std::to_string(beat));
      }
      bar_start = beat;
      continue;
    }
    if (token[0] == 'R') {
      beat += parse_duration(token.substr(1), token);
      continue;
    }
    int pc = 0;
    const std::size_t used = parse_pitch_class(token, pc);
    // The size test must precede token[used], since a bare letter leaves nothing to index.
    if (used == 0 || used >= token.size() || token[used] < '0' || token[used] > '9') {
      fail("bad note", token);
    }
    const int octave = token[used] - '0';
    NoteEvent note;
    note.beat = beat;
    note.length = parse_duration(token.substr(used + 1), token);
    // C4 is 12 * 5 + 0 = 60 and F#5 is 12 * 6 + 6 = 78.
    note.midi = 12 * (octave + 1) + pc;
    note.velocity = metric_velocity(beat, beats_per_bar);
    notes.push_back(note);
    beat += note.length;
  }
  return notes;
}

std::vector<ChordSpan> parse_chords(std::string_view text, int beats_per_bar) {
  struct Quality {
    std::string_view name;
    std::vector<int> intervals;
  };
  const Quality kQualities[] = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},      {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"m6", {0, 3, 7, 9}},
      {"6", {0, 4, 7, 9}},     {"dim", {0, 3, 6}},    {"sus4", {0, 5, 7}},
  };
  std::vector<ChordSpan> chords;
  double bar_beat = 0.0;
  for (std::string_view bar : split(text, ' ', '\n')) {
    const std::vector<std::string_view> names = split(bar, ',', ',');
    // In 4/4, "Dm,G" gives each chord 2 beats, at 0 and 2 within the bar.
    const double each = static_cast<double>(beats_per_bar) / static_cast<double>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      ChordSpan span;
      const std::size_t used = parse_pitch_class(names[i], span.root_pc);
      if (used == 0) fail("bad chord root", names[i]);
      const std::string_view quality = names[i].substr(used);
      for (const Quality& q : kQualities) {
        if (q.name == quality) span.intervals = q.intervals;
      }
      // Every listed quality has intervals, so an empty list means nothing matched. The whole
      // remainder must match: "Bbm7" leaves "m7" after its root.
      if (span.intervals.empty()) fail("unknown chord quality", names[i]);
      span.beat = bar_beat + each * static_cast<double>(i);
      span.length = each;
      chords.push_back(span);
    }
    bar_beat += beats_per_bar;
  }
  return chords;
}

}  // namespace soundgen
