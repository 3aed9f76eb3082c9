#include "platform/mix_plan.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::MixGroup;
using platform::MixPlan;

constexpr int kRate = 44100;
constexpr std::uint64_t kSecond = kRate;

MixPlan plan() {
  return MixPlan({{"hello", MixGroup::Voice},
                  {"thankyou", MixGroup::Voice},
                  {"bg", MixGroup::Music},
                  {"cling_money", MixGroup::Effect}},
                 kRate);
}

TEST(MixPlan, AVoiceStartingWhileAnotherSpeaksDucksTheOlderOnce) {
  MixPlan p = plan();
  const auto first = p.start("hello", false, 0, kSecond);
  const auto music = p.start("bg", true, 0, 60 * kSecond);
  const auto second = p.start("thankyou", false, kSecond / 2, kSecond);
  ASSERT_EQ(second.duck.size(), 1u);
  EXPECT_EQ(second.duck[0], first.id);  // not the music
  (void)music;
  // A third ducks the second; the first is down already.
  const auto third = p.start("hello", false, kSecond * 3 / 4, kSecond);
  ASSERT_EQ(third.duck.size(), 1u);
  EXPECT_EQ(third.duck[0], second.id);
}

TEST(MixPlan, AVoiceAfterTheLastHasEndedDucksNothing) {
  MixPlan p = plan();
  p.start("hello", false, 0, kSecond);
  EXPECT_TRUE(p.start("thankyou", false, kSecond, kSecond).duck.empty());
  p.stop("thankyou");
  EXPECT_TRUE(p.start("hello", false, kSecond + 10, kSecond).duck.empty());
}

// The coins of a payment land a few steps apart: within a run only one in so many is heard, each
// softer than the one before, down to a floor; after a pause the next run starts high again.
TEST(MixPlan, TheClingIsSofterThanItsGroupAndThinnedInARun) {
  MixPlan p = plan();
  const auto first = p.start("cling_money", false, 0, kSecond / 2);
  ASSERT_TRUE(first.heard);
  EXPECT_LT(first.gain, 1.0);
  int heard = 0;
  double last = first.gain;
  for (std::uint64_t t = kSecond / 2; t <= 3 * kSecond; t += kSecond / 2) {
    const auto s = p.start("cling_money", false, t, kSecond / 2);
    if (!s.heard) continue;
    ++heard;
    EXPECT_LE(s.gain, last);
    last = s.gain;
  }
  EXPECT_EQ(heard, 3);  // of 6
  EXPECT_GE(last, first.gain * platform::db_to_gain(-6.01));
  const auto next_run = p.start("cling_money", false, 10 * kSecond, kSecond / 2);
  EXPECT_DOUBLE_EQ(next_run.gain, first.gain);
}

TEST(MixPlan, OtherCuesAreHeardEveryTimeAtTheirGroupsLevel) {
  MixPlan p = plan();
  for (std::uint64_t t = 0; t < 10; ++t) {
    const auto s = p.start("bg", false, t, kSecond);
    EXPECT_TRUE(s.heard);
    EXPECT_DOUBLE_EQ(s.gain, 1.0);
  }
}

TEST(GainRamp, GlidesToItsTargetWithoutAJump) {
  platform::GainRamp ramp;
  ramp.step = 0.01;
  ramp.target = 0.3;
  double last = 1;
  for (int i = 0; i < 100; ++i) {
    const double g = ramp.next();
    EXPECT_LE(last - g, 0.01 + 1e-12);
    last = g;
  }
  EXPECT_DOUBLE_EQ(last, 0.3);
}

}  // namespace
