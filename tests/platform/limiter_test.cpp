#include "platform/limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using platform::Limiter;

constexpr int kRate = 44100;

std::vector<float> tone(double amplitude, double seconds, double hz = 440) {
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate) * 2);
  for (std::size_t f = 0; f < s.size() / 2; ++f) {
    const auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * f / kRate));
    s[2 * f] = v;
    s[2 * f + 1] = v;
  }
  return s;
}

double peak(const std::vector<float>& s) {
  double p = 0;
  for (float v : s) p = std::max(p, std::fabs(double{v}));
  return p;
}

// A loud passage after a quiet one, a lone spike and full scale: nothing leaves above -3 dBFS.
TEST(Limiter, NothingLeavesAboveTheCeiling) {
  for (double amplitude : {0.71, 0.9, 1.0}) {
    auto s = tone(0.2, 0.3);
    const auto loud = tone(amplitude, 0.3, 97);
    s.insert(s.end(), loud.begin(), loud.end());
    s[1000] = s[1001] = static_cast<float>(amplitude);  // a spike in the quiet
    Limiter limiter(kRate, 2);
    limiter.process(s.data(), s.size() / 2);
    EXPECT_LE(peak(s), Limiter::kCeiling + 1e-6) << amplitude;
  }
}

// Gentle: a passage under the ceiling comes out as it went in, only later; a loud one is brought
// down without being flattened into a square.
TEST(Limiter, UnderTheCeilingItOnlyDelays) {
  auto s = tone(0.5, 0.2);
  const auto in = s;
  Limiter limiter(kRate, 2);
  limiter.process(s.data(), s.size() / 2);
  std::size_t delay = 0;
  for (std::size_t d = 0; d < 400 && delay == 0; ++d) {
    if (std::fabs(s[2 * (1000 + d)] - in[2 * 1000]) < 1e-6 &&
        std::fabs(s[2 * (1001 + d)] - in[2 * 1001]) < 1e-6)
      delay = d;
  }
  ASSERT_GT(delay, 0u);
  for (std::size_t f = 1000; f + delay < s.size() / 2; ++f)
    ASSERT_NEAR(s[2 * (f + delay)], in[2 * f], 1e-6) << f;
  EXPECT_DOUBLE_EQ(limiter.gain(), 1.0);
}

TEST(Limiter, ALoudToneKeepsItsShape) {
  auto s = tone(1.0, 0.5);
  Limiter limiter(kRate, 2);
  limiter.process(s.data(), s.size() / 2);
  // Once settled, the samples near the ceiling are few, as in a sine, not a clipped square.
  std::size_t at_ceiling = 0, n = 0;
  for (std::size_t f = kRate / 4; f < s.size() / 2; ++f, ++n)
    at_ceiling += std::fabs(s[2 * f]) > Limiter::kCeiling * 0.999;
  EXPECT_LT(at_ceiling, n / 20);
  EXPECT_GT(peak(s), Limiter::kCeiling * 0.9);
}

TEST(Limiter, SixteenBitSamplesTooNeverPassTheCeiling) {
  std::vector<std::int16_t> s(20000, 0);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = (i / 2) % 50 < 25 ? 32767 : -32768;
  Limiter limiter(kRate, 2);
  limiter.process(s.data(), s.size() / 2);
  for (auto v : s) ASSERT_LE(std::abs(v / 32768.0), Limiter::kCeiling + 1.0 / 32768);
}

}  // namespace
