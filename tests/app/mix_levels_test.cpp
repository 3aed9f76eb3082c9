#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/mix_levels.hpp"

namespace {

using platform::MixGroup;
using platform::sdl::group_level;
using platform::sdl::level_gain;

constexpr int kRate = 44100;

// A second of a tone at `amplitude` of full scale, stereo.
std::vector<std::int16_t> tone(double amplitude, double seconds = 1) {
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
  for (auto v : s) peak = std::max(peak, std::fabs(v / 32768.0));
  return peak * level_gain(s.data(), s.size(), 2, kRate, g);
}

TEST(MixLevels, AMusicAVoiceAndAnEffectAtTheirLoudestTogetherStayUnderFullScale) {
  EXPECT_LT(group_level(MixGroup::Music).peak + group_level(MixGroup::Voice).peak +
                group_level(MixGroup::Effect).peak,
            1.0);
  for (double amplitude : {0.05, 0.5, 0.99}) {
    const auto s = tone(amplitude);
    const double sum = peak_after(s, MixGroup::Music) + peak_after(s, MixGroup::Voice) +
                       peak_after(s, MixGroup::Effect);
    EXPECT_LT(sum, 1.0) << amplitude;
  }
}

TEST(MixLevels, VoicesAndEffectsStandAboveTheMusic) {
  const auto loud = tone(0.7);
  const double music = level_gain(loud.data(), loud.size(), 2, kRate, MixGroup::Music);
  const double voice = level_gain(loud.data(), loud.size(), 2, kRate, MixGroup::Voice);
  const double effect = level_gain(loud.data(), loud.size(), 2, kRate, MixGroup::Effect);
  EXPECT_GT(20 * std::log10(voice / music), 8);
  EXPECT_GT(20 * std::log10(effect / music), 5);
}

TEST(MixLevels, AQuietShortSoundIsLiftedButNeverAboveUnity) {
  const auto click = tone(0.02, 0.03);
  const double gain = level_gain(click.data(), click.size(), 2, kRate, MixGroup::Effect);
  EXPECT_DOUBLE_EQ(gain, 1.0);
  EXPECT_DOUBLE_EQ(level_gain(nullptr, 0, 2, kRate, MixGroup::Voice), 1.0);
}

}  // namespace
