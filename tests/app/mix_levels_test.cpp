#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sdl/mix_levels.hpp"
#include "support/wav_file.hpp"

namespace {

using platform::MixGroup;
using platform::sdl::group_level;
using platform::sdl::level_gain;

constexpr int kRate = 44100;

// A second of a tone at `amplitude` of full scale, stereo.
std::vector<std::int16_t> tone(double amplitude, double seconds = 1) {
  // Each value is pushed twice, left then right, so size() counts samples, two to a frame: one
  // second gives 88200.
  std::vector<std::int16_t> out;
  for (int i = 0; i < static_cast<int>(kRate * seconds); ++i) {
    const auto s = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(i * 0.05)));
    out.push_back(s);
    out.push_back(s);
  }
  return out;
}

double peak_after(const std::vector<std::int16_t>& s, MixGroup g) {
  double peak = 0;
  // Dividing by 32768 maps the lowest sample, -32768, to exactly 1.0 and the highest to just under
  // it.
  for (auto v : s) peak = std::max(peak, std::fabs(v / 32768.0));
  return peak * level_gain(s.data(), s.size(), 2, kRate, g);
}

// The music is up where a phone's speaker carries it; a music and a voice at their loudest
// together stay under full scale, and the limiter after the mix keeps the rest under its ceiling.
TEST(MixLevels, AMusicAndAVoiceAtTheirLoudestTogetherStayUnderFullScale) {
  EXPECT_LT(group_level(MixGroup::Music).peak + group_level(MixGroup::Voice).peak, 1.0);
  for (double amplitude : {0.05, 0.5, 0.99}) {
    const auto s = tone(amplitude);
    const double sum = peak_after(s, MixGroup::Music) + peak_after(s, MixGroup::Voice);
    EXPECT_LT(sum, 1.0) << amplitude;
  }
}

TEST(MixLevels, VoicesStandAboveTheMusicAndTheEffectsBelowTheVoices) {
  const auto loud = tone(0.7);
  const double music = level_gain(loud.data(), loud.size(), 2, kRate, MixGroup::Music);
  const double voice = level_gain(loud.data(), loud.size(), 2, kRate, MixGroup::Voice);
  const double effect = level_gain(loud.data(), loud.size(), 2, kRate, MixGroup::Effect);
  EXPECT_GT(20 * std::log10(voice / music), 2.5);
  EXPECT_LT(effect, voice);
}

TEST(MixLevels, AQuietShortSoundIsLiftedButNeverAboveUnity) {
  const auto click = tone(0.02, 0.03);
  const double gain = level_gain(click.data(), click.size(), 2, kRate, MixGroup::Effect);
  EXPECT_DOUBLE_EQ(gain, 1.0);
  EXPECT_DOUBLE_EQ(level_gain(nullptr, 0, 2, kRate, MixGroup::Voice), 1.0);
}

// A music played from its file is measured as it is read, piece by piece: the same gain as the
// whole of it in memory, for a tone louder in its middle than at its ends.
TEST(MixLevels, AWavFileReadInPiecesGetsTheGainOfItsWholeSamples) {
  std::vector<std::int16_t> s = tone(0.05, 0.7);
  const auto loud = tone(0.6, 0.3);
  // The offset is odd, so the loud tone begins on a right-channel sample; its length is even, so
  // the samples after it keep their channels.
  s.insert(s.begin() + 20001, loud.begin(), loud.end());
  const auto rest = tone(0.1, 0.5);
  s.insert(s.end(), rest.begin(), rest.end());
  const auto file = std::filesystem::temp_directory_path() / "trayrush-level-test.wav";
  testing_support::write_wav(file, s, 2, kRate);
  for (const MixGroup g : {MixGroup::Music, MixGroup::Voice, MixGroup::Effect}) {
    const auto from_file = platform::sdl::wav_level_gain(file, g);
    ASSERT_TRUE(from_file);
    EXPECT_DOUBLE_EQ(*from_file, level_gain(s.data(), s.size(), 2, kRate, g));
  }
  std::filesystem::remove(file);
  // The file is gone by now: a file that cannot be read yields no gain at all, not a default one.
  EXPECT_FALSE(platform::sdl::wav_level_gain(file, MixGroup::Music));
}

}  // namespace
