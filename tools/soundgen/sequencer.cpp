/*
 * Turns a Song into a finished stereo buffer. Each note and drum hit is rendered to mono, given a
 * start frame, pan gains and an echo send, then added to a dry bus and, if it has a send, to a
 * second bus that feeds the echo. The echo result joins the dry bus before reverb, DC removal, the
 * one-shot fade and peak scaling, in that order. A one-shot without a fixed length walks its
 * events twice, first to measure and then to mix.
 */
#include "sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "rng.h"

namespace soundgen {
namespace {

// Bends time inside each beat so that the halfway point lands on `swing` while whole beats stay
// put. With swing 0.64, beat 3.5 moves to 3.64 and beat 3.75 to 3.82.
double swung(double beat, double swing) {
  // The nudge makes a beat such as 2.9999999999 count as beat 3; the clamp below then turns its
  // tiny negative remainder into 0.
  const double whole = std::floor(beat + 1e-9);
  const double f = std::clamp(beat - whole, 0.0, 1.0);
  const double moved = f <= 0.5 ? f * 2.0 * swing : swing + (f - 0.5) * 2.0 * (1.0 - swing);
  return whole + moved;
}

// One rendered note or drum hit, ready to be mixed at `start`.
struct Placed {
  std::size_t start;
  std::vector<float> mono;
  float left;
  float right;
  float echo_send;
};

// Maps pan to an angle between 0 and a quarter turn, so left² + right² stays equal to gain². In
// the centre each side gets about 0.707 of the gain.
void constant_power(double pan, double gain, float& left, float& right) {
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  left = static_cast<float>(std::cos(angle) * gain);
  right = static_cast<float>(std::sin(angle) * gain);
}

// Renders events one at a time and hands each to `use`, so a whole tune never has to sit in
// memory as separate notes.
template <typename Use>
void for_each_event(const Song& song, Use&& use) {
  const double seconds_per_beat = 60.0 / song.bpm;
  auto frame_of = [&](double beat) {
    return seconds_to_frames(swung(beat, song.swing) * seconds_per_beat);
  };
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    const VoicePreset voice = preset_for(track.instrument);
    for (std::size_t n = 0; n < track.notes.size(); ++n) {
      const NoteEvent& note = track.notes[n];
      // Length is measured between the swung ends, so at swing 0.64 an on-beat eighth spans 0.64
      // of a beat and the off-beat one after it 0.36.
      const double start = swung(note.beat, song.swing);
      const double end = swung(note.beat + note.length, song.swing);
      const double gate = (end - start) * seconds_per_beat * track.gate;
      // Gives each note its own key as long as a track holds no more than 4096 notes.
      const std::uint64_t seed = mix_seed(song.seed, t * 4096 + n);
      Placed p{frame_of(note.beat), render_note(voice, note.midi, gate, note.velocity, seed), 0.0f,
               0.0f, static_cast<float>(track.echo_send)};
      constant_power(track.pan, track.gain, p.left, p.right);
      use(p);
    }
  }
  // Built afresh on every pass, so measuring and mixing start the drums from the same noise state.
  Rng drum_noise(mix_seed(song.seed, 0xD1));
  for (const DrumHit& hit : song.drums) {
    Placed p{frame_of(hit.beat), render_drum(hit.drum, hit.velocity, drum_noise), 0.0f, 0.0f, 0.0f};
    constant_power(drum_pan(hit.drum), song.drum_gain, p.left, p.right);
    use(p);
  }
}

void mix_into(Buffer& out, const Placed& p, float send, Edge edge) {
  const std::size_t n = out.frames();
  for (std::size_t i = 0; i < p.mono.size(); ++i) {
    std::size_t f = p.start + i;
    // In a 1000-frame loop, a 30-sample note starting at 990 fills 990 to 999 and then 0 to 19; a
    // one-shot drops those last 20 samples.
    if (f >= n) {
      if (edge == Edge::kOneShot) break;
      f %= n;
    }
    out.at(f, 0) += p.mono[i] * p.left * send;
    out.at(f, 1) += p.mono[i] * p.right * send;
  }
}

std::size_t length_in_frames(const Song& song, Edge edge) {
  if (edge == Edge::kLoop) {
    return seconds_to_frames(song.bars * song.beats_per_bar * 60.0 / song.bpm);
  }
  if (song.one_shot_seconds > 0.0) return seconds_to_frames(song.one_shot_seconds);
  std::size_t frames = 0;  // jingles are tiny, so rendering them twice costs nothing
  for_each_event(song,
                 [&](const Placed& p) { frames = std::max(frames, p.start + p.mono.size()); });
  return frames;
}

}  // namespace

Buffer render_song(const Song& song, Edge edge) {
  const std::size_t frames = length_in_frames(song, edge);
  Buffer dry(2, frames);
  Buffer sent(2, frames);
  for_each_event(song, [&](const Placed& p) {
    mix_into(dry, p, 1.0f, edge);
    if (p.echo_send > 0.0f) mix_into(sent, p, p.echo_send, edge);
  });
  // With echo_mix at zero the sent bus is never added, so the tracks' echo sends have no effect.
  if (song.echo_mix > 0.0) {
    apply_echo(sent, song.echo_beats * 60.0 / song.bpm, song.echo_feedback, 0.0, song.echo_mix,
               edge);
    for (std::size_t i = 0; i < dry.samples.size(); ++i) dry.samples[i] += sent.samples[i];
  }
  if (song.reverb_mix > 0.0) apply_reverb(dry, song.reverb_mix, edge);
  remove_dc(dry);
  // Only one-shots fade, since a fade would leave a dip at a loop's seam.
  if (edge == Edge::kOneShot) fade_out(dry, 0.05);
  normalize_peak(dry, song.peak);
  return dry;
}

// Judges by the last note alone, so notes must be in beat order. Ending early is accepted; the
// small tolerance absorbs rounding from summed note lengths.
void check_length(const std::vector<NoteEvent>& notes, const Song& song, const char* what) {
  const double expected = song.bars * song.beats_per_bar;
  const double end = notes.empty() ? 0.0 : notes.back().beat + notes.back().length;
  if (end > expected + 1e-6) {
    throw std::invalid_argument(std::string(what) + " runs past the last bar");
  }
}

}  // namespace soundgen
