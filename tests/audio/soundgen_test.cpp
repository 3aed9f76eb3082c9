// Checks on the build-time sound generator: file format, tune notation, clean loops, voices.

#include <gtest/gtest.h>

// These tests need the generator's library (target soundgen_core) linked into the test binary.
#if __has_include("soundgen/effects.h")

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "soundgen/effects.h"
#include "soundgen/notation.h"
#include "soundgen/sequencer.h"
#include "soundgen/sfx.h"
#include "soundgen/subprocess.h"
#include "soundgen/tunes.h"
#include "soundgen/voice.h"
#include "soundgen/wav_io.h"

namespace soundgen {
namespace {

struct RoundTripCase {
  int channels;
  std::vector<float> samples;
  std::vector<std::int16_t> expected;
};

TEST(SoundgenWav, RoundTripKeepsLayoutAndClampsOutOfRange) {
  // The expected values fit a scale of 32767 with rounding: 0.5 gives 16383.5, stored as 16384.
  // Out of range input is held to the ends, so -2.0 becomes -32767 and not -32768. The second case
  // interleaves two channels, and swapping them would flip the signs.
  const RoundTripCase cases[] = {
      {1, {0.0f, 0.5f, -0.5f, 1.0f}, {0, 16384, -16384, 32767}},
      {2, {0.25f, -0.25f, 2.0f, -2.0f}, {8192, -8192, 32767, -32767}},
  };
  for (const RoundTripCase& c : cases) {
    Buffer b;
    b.channels = c.channels;
    b.samples = c.samples;
    const std::vector<std::uint8_t> bytes = encode_wav(b);
    std::string error;
    const auto wav = decode_wav(bytes, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->sample_rate, 44100);
    EXPECT_EQ(wav->buffer.channels, c.channels);
    ASSERT_EQ(wav->buffer.samples.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      // Multiplying by 32768 turns the decoded float back into the stored 16-bit number, so the
      // comparison is exact.
      EXPECT_EQ(std::lrint(wav->buffer.samples[i] * 32768.0f), c.expected[i]) << i;
    }
  }
}

TEST(SoundgenWav, ReadsStreamedHeaderWithPlaceholderSizes) {
  Buffer b(1, 100);
  std::vector<std::uint8_t> bytes = encode_wav(b);
  // Programs writing to a pipe cannot seek back, so they leave huge sizes in the header.
  for (std::size_t at : {std::size_t{4}, std::size_t{40}}) {
    // Offset 4 holds the size of the whole RIFF chunk and offset 40 that of the sample data.
    // Little-endian, these bytes read 0x7FFFF000, far more than the file has.
    bytes[at] = 0x00;
    bytes[at + 1] = 0xF0;
    bytes[at + 2] = 0xFF;
    bytes[at + 3] = 0x7F;
  }
  std::string error;
  const auto wav = decode_wav(bytes, error);
  ASSERT_TRUE(wav) << error;
  // The reader must go by the bytes that are really there and return the 100 frames written.
  EXPECT_EQ(wav->buffer.frames(), 100u);
}

TEST(SoundgenWav, RejectsDamagedInput) {
  std::vector<std::uint8_t> eight_bit = encode_wav(Buffer(1, 4));
  // Byte 34 of the header is the low byte of the bits per sample, so the file now claims 8-bit
  // samples, which the reader must refuse.
  eight_bit[34] = 8;
  const std::vector<std::vector<std::uint8_t>> inputs = {
      {}, {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, eight_bit};
  for (const auto& input : inputs) {
    std::string error;
    EXPECT_FALSE(decode_wav(input, error));
    // A refusal has to come with a reason, not just an empty result.
    EXPECT_FALSE(error.empty());
  }
}

TEST(SoundgenNotation, ParsesPitchesDurationsAndRests) {
  // Both bars add up to four beats: 1.5 + 0.5 + 1 + 1, then three triplets of 1/3 + 2 + 1. Rests
  // move the time on but give no note, so six notes come out, and Bb3 starts at beat 3 although it
  // is third in the list.
  const auto notes = parse_melody("C4q. D#4e Rq Bb3q | E5t E5t E5t Rh Rq |", 4);
  ASSERT_EQ(notes.size(), 6u);
  // Middle C, C4, is 60, and the octave number changes at C: Bb3 lies two semitones below it at
  // 58.
  const int midi[] = {60, 63, 58, 76, 76, 76};
  const double beat[] = {0.0, 1.5, 3.0, 4.0, 4.0 + 1.0 / 3, 4.0 + 2.0 / 3};
  const double length[] = {1.5, 0.5, 1.0, 1.0 / 3, 1.0 / 3, 1.0 / 3};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].midi, midi[i]) << i;
    EXPECT_NEAR(notes[i].beat, beat[i], 1e-9) << i;
    EXPECT_NEAR(notes[i].length, length[i], 1e-9) << i;
  }
  EXPECT_GT(notes[0].velocity, notes[1].velocity);  // downbeat leans harder than an off-beat
}

TEST(SoundgenNotation, RejectsMalformedMelodies) {
  // In order: a bar of three beats where four are asked for, an unknown length letter, an unknown
  // pitch letter, a note without a length, a note without an octave, and a rest without a length.
  const char* bad[] = {"C4q C4q C4q |", "C4x", "H4q", "C4", "Cq", "R"};
  for (const char* text : bad) {
    EXPECT_THROW(parse_melody(text, 4), std::invalid_argument) << text;
  }
}

TEST(SoundgenNotation, ChordsSplitBarsEvenly) {
  // A space starts a new bar and a comma divides one. The second bar begins at beat 4 and is
  // shared by two chords of two beats each, so G7 starts at beat 6. Roots count semitones up from
  // C, so D is 2 and F# is 6.
  const auto chords = parse_chords("Cmaj7 Dm7,G7 F#m", 4);
  ASSERT_EQ(chords.size(), 4u);
  EXPECT_EQ(chords[0].intervals, (std::vector<int>{0, 4, 7, 11}));
  EXPECT_EQ(chords[1].root_pc, 2);
  EXPECT_DOUBLE_EQ(chords[2].beat, 6.0);
  EXPECT_DOUBLE_EQ(chords[2].length, 2.0);
  EXPECT_EQ(chords[2].intervals, (std::vector<int>{0, 4, 7, 10}));
  EXPECT_EQ(chords[3].root_pc, 6);
  EXPECT_THROW(parse_chords("Cfoo", 4), std::invalid_argument);
}

// A seam is clean when stepping from the last frame to the first is an ordinary step for the
// music around it.
float typical_step_near_seam(const Buffer& b) {
  const std::size_t n = b.frames();
  // Half a second at 44100 frames per second, taken on both sides of the seam. The buffer must
  // hold at least this many frames, or the unsigned subtraction below wraps round.
  const std::size_t window = 22050;
  std::vector<float> steps;
  for (std::size_t k = n - window; k < n + window - 1; ++k) {
    for (int c = 0; c < b.channels; ++c) {
      steps.push_back(std::fabs(b.at((k + 1) % n, c) - b.at(k % n, c)));
    }
  }
  std::sort(steps.begin(), steps.end());
  // Takes the 99th percentile rather than the largest step, so a click at the seam cannot raise
  // the limit it is measured against. In stereo that is entry 87316 of 88198.
  return steps[steps.size() * 99 / 100];
}

// Holds the function and not the song, so a tune is composed only when its own test runs.
struct TuneCase {
  const char* name;
  Song (*make)();
};

// Names the case in test listings (the default prints the struct's raw bytes).
void PrintTo(const TuneCase& c, std::ostream* out) {
  *out << c.name;
}

class SoundgenTune : public testing::TestWithParam<TuneCase> {};

TEST_P(SoundgenTune, IsLongEnoughAndLoopsWithoutClickOrClipping) {
  const Song song = GetParam().make();
  EXPECT_GE(song.bars, 16);
  const Buffer b = render_song(song, Edge::kLoop);
  EXPECT_LT(b.seconds(), 40.5);
  // A loop must last exactly its bars, with no tail added at the end. Sixteen bars of four beats
  // at 120 beats a minute would be 16 * 4 * 60 / 120 = 32 seconds.
  EXPECT_NEAR(b.seconds(), song.bars * song.beats_per_bar * 60.0 / song.bpm, 1e-3);
  EXPECT_LE(peak(b), 0.75f);
  EXPECT_LE(seam_jump(b), typical_step_near_seam(b));
}

INSTANTIATE_TEST_SUITE_P(
    AllTunes, SoundgenTune,
    testing::Values(TuneCase{"day_one", tune_day_one}, TuneCase{"day_two", tune_day_two},
                    TuneCase{"day_three", tune_day_three}, TuneCase{"day_four", tune_day_four},
                    TuneCase{"menu", tune_menu}),
    [](const testing::TestParamInfo<TuneCase>& info) { return std::string(info.param.name); });

TEST(SoundgenTunes, DifferInTempoOrMetre) {
  const Song songs[] = {tune_day_one(), tune_day_two(), tune_day_three(), tune_day_four(),
                        tune_menu()};
  for (std::size_t i = 0; i < std::size(songs); ++i) {
    // Starts at i + 1, so each pair is compared once and no tune with itself.
    for (std::size_t j = i + 1; j < std::size(songs); ++j) {
      EXPECT_TRUE(songs[i].bpm != songs[j].bpm || songs[i].beats_per_bar != songs[j].beats_per_bar)
          << i << " vs " << j;
    }
  }
}

TEST(SoundgenApplause, LongLoopHasNoSeam) {
  const Buffer b = applause_long_loop();
  EXPECT_LE(peak(b), 0.85f);
  EXPECT_LE(seam_jump(b), typical_step_near_seam(b));
}

TEST(SoundgenVoice, FallbackVoiceSpeaksEveryLine) {
  for (const VoiceLine& line : voice_lines()) {
    const SpokenLine spoken = speak(line, false);
    // Passing false must still give a usable voice, and the problem text has to be filled in even
    // though sound came back.
    EXPECT_FALSE(spoken.problem.empty()) << line.stem;
    EXPECT_GT(spoken.buffer.seconds(), 0.2) << line.stem;
    EXPECT_LT(spoken.buffer.seconds(), 1.5) << line.stem;
    EXPECT_LE(peak(spoken.buffer), 0.9f) << line.stem;
  }
}

TEST(SoundgenVoice, PolishTrimsSilenceAndNormalises) {
  constexpr int kRate = 22050;
  // 6/5 of the rate is 26460 frames; the tone fills frames 11025 to 15434, which is 0.2 seconds.
  Buffer raw(1, kRate * 6 / 5);  // 0.5 s silence, 0.2 s tone, 0.5 s silence
  for (std::size_t i = kRate / 2; i < kRate * 7 / 10; ++i) {
    raw.samples[i] = 0.3f * static_cast<float>(std::sin(2.0 * 3.14159265 * 300.0 * i / kRate));
  }
  const Buffer out = polish_voice(raw, kRate, 1.0);
  // The result is a little longer than the 0.2 seconds of tone, so a short margin around the voice
  // is expected to survive the trimming. The peak is raised from 0.3 to about 0.89.
  EXPECT_NEAR(out.seconds(), 0.25, 0.02);
  EXPECT_NEAR(peak(out), 0.89f, 0.01f);
}

TEST(SoundgenSubprocess, PassesArgumentsVerbatimWithoutAShell) {
  std::string error;
  // A shell would end the command at the semicolon and expand $HOME. Getting the text back
  // unchanged shows that it travelled as one argument.
  const auto out = capture_stdout({"printf", "%s", "a b; echo $HOME"}, error);
  ASSERT_TRUE(out) << error;
  EXPECT_EQ(std::string(out->begin(), out->end()), "a b; echo $HOME");
}

TEST(SoundgenSubprocess, MissingProgramIsReportedNotFatal) {
  std::string error;
  EXPECT_FALSE(capture_stdout({"soundgen-no-such-program"}, error));
  EXPECT_NE(error.find("not found"), std::string::npos);
}

}  // namespace
}  // namespace soundgen

#else

// Built when the generator's header cannot be found, so the gap shows up as a skipped test and
// does not pass unnoticed.
TEST(Soundgen, NotLinked) {
  GTEST_SKIP() << "link soundgen_core into the test binary to run the sound generator tests";
}

#endif
