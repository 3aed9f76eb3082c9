/*
 * Checks how an object's position, scale, alpha and angle follow an easing curve from step to
 * step. Some tests take the curves alone or the tables that hold their values ready, while the
 * fixture's tests run real tweens in a bare world. Where a tween is compared with engine::ease,
 * that function is itself checked here against written-out numbers. Exact comparisons mean that a
 * table and a direct calculation must agree to the last bit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/curve_tables.hpp"
#include "engine/ease.hpp"
#include "support/test_world.hpp"

namespace {

using engine::Ease;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.kinds.add<engine::Object>("thing", "", 0);
    bare.make();
    o = bare.world->create("thing", 0, 0);
  }
  testing_support::BareWorld bare;
  engine::Object* o = nullptr;
};

TEST(EaseTest, CurvesMatchTheirEquations) {
  struct Case {
    Ease curve;
    double t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25, 0.25},           {Ease::QuadIn, 0.5, 0.25},
      {Ease::QuadOut, 0.5, 0.75},           {Ease::QuartIn, 0.5, 0.0625},
      {Ease::QuartOut, 0.5, 0.9375},        {Ease::QuintOut, 0.5, 1 - 1.0 / 32},
      {Ease::ExpoIn, 0.5, std::pow(2, -5)}, {Ease::ExpoOut, 0.5, 1 - std::pow(2, -5)},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(engine::ease(c.curve, c.t), c.expected) << engine::ease_name(c.curve);
  }
}

TEST(EaseTest, PopOvershootsAndSettles) {
  double highest = 0;
  // The last sample, k = 100, is the end itself, so it must be 1 while some earlier one exceeds
  // it.
  for (int k = 0; k <= 100; ++k) highest = std::max(highest, engine::ease(Ease::Pop, k / 100.0));
  EXPECT_GT(highest, 1.0);
  EXPECT_DOUBLE_EQ(engine::ease(Ease::Pop, 1.0), 1.0);
}

TEST(CurveTablesTest, HoldTheCurvesOwnValuesBitForBit) {
  engine::CurveTables tables;
  // Walks the enum by number and relies on Pop being the last curve; one added after it would go
  // unchecked.
  for (int c = 0; c <= static_cast<int>(Ease::Pop); ++c) {
    const auto curve = static_cast<Ease>(c);
    for (const int steps : {1, 2, 7, 20, 60, engine::CurveTables::kLongest}) {
      const auto id = tables.find(curve, steps);
      ASSERT_NE(id, engine::CurveTables::kNone);
      EXPECT_EQ(tables.find(curve, steps), id);  // made once
      for (int k = 0; k <= steps; ++k) {
        // Equal as bits: a tween must land where working the curve out would.
        EXPECT_EQ(tables.at(id, k), engine::ease(curve, static_cast<double>(k) / steps))
            << engine::ease_name(curve) << " " << k << "/" << steps;
      }
    }
  }
  // A length past the longest table gets kNone, and so does zero, for which k / steps would have
  // no meaning.
  EXPECT_EQ(tables.find(Ease::Pop, engine::CurveTables::kLongest + 1), engine::CurveTables::kNone);
  EXPECT_EQ(tables.find(Ease::Pop, 0), engine::CurveTables::kNone);
}

TEST_F(TweenTest, TweensWithAndWithoutATableFollowTheSameCurve) {
  // One length a table is kept for and one too long for any, side by side.
  const int lengths[] = {40, engine::CurveTables::kLongest + 1};
  engine::Object* tabled = o;
  engine::Object* worked_out = bare.world->create("thing", 0, 0);
  tabled->scale(0, 0, 3, -2, lengths[0], Ease::Pop);
  worked_out->scale(0, 0, 3, -2, lengths[1], Ease::Pop);
  // Stops one step short of the shorter tween's end, so both are still under way at each
  // comparison.
  for (int k = 1; k < lengths[0]; ++k) {
    bare.steps(1);
    const double e0 = engine::ease(Ease::Pop, static_cast<double>(k) / lengths[0]);
    const double e1 = engine::ease(Ease::Pop, static_cast<double>(k) / lengths[1]);
    ASSERT_EQ(tabled->xscale, 0 + (3 - 0) * e0) << k;
    ASSERT_EQ(tabled->yscale, 0 + (-2 - 0) * e0) << k;
    ASSERT_EQ(worked_out->xscale, 0 + (3 - 0) * e1) << k;
    ASSERT_EQ(worked_out->yscale, 0 + (-2 - 0) * e1) << k;
  }
}

TEST_F(TweenTest, ValueAfterKStepsFollowsTheCurveAndEndsExactly) {
  o->move(0, 100, 300, -100, 4, Ease::QuadOut);
  EXPECT_EQ(o->x, 0);  // the start value applies at once
  bare.steps(1);
  // One of four steps is t = 0.25, where QuadOut gives 0.4375: x is 131.25 and y is 100 - 87.5 =
  // 12.5.
  EXPECT_DOUBLE_EQ(o->x, 300 * engine::ease(Ease::QuadOut, 0.25));
  EXPECT_DOUBLE_EQ(o->y, 100 - 200 * engine::ease(Ease::QuadOut, 0.25));
  bare.steps(3);
  EXPECT_EQ(o->x, 300);
  EXPECT_EQ(o->y, -100);
  EXPECT_FALSE(o->tweening(engine::TweenKind::Move));
}

TEST_F(TweenTest, NewRequestOfAKindReplacesTheRunningOneOnly) {
  o->fade(1, 0, 10, Ease::Linear);
  o->scale(1, 1, 2, 2, 10, Ease::Linear);
  bare.steps(5);
  o->fade(0.2, 0.8, 2, Ease::Linear);
  bare.steps(2);
  EXPECT_DOUBLE_EQ(o->alpha, 0.8);
  // Seven of ten steps from 1 to 2.
  EXPECT_DOUBLE_EQ(o->xscale, 1.7);  // the scale tween went on untouched
}

TEST_F(TweenTest, DelayedRequestStartsWhenDueWhateverCameAfter) {
  o->scale(1, 1, 1.2, 1.2, 4, Ease::Linear);
  o->scale(1.2, 1.2, 1, 1, 4, Ease::Linear, 4);  // the return, queued behind the pulse
  bare.steps(2);
  o->scale(1, 1, 3, 3, 10, Ease::Linear);  // a second pulse restarts from 1
  bare.steps(2);
  // The second pulse alone would stand at 1.4 after its two steps.
  EXPECT_DOUBLE_EQ(o->xscale, 1.2);  // the queued return started now, with its start value
  bare.steps(4);
  EXPECT_DOUBLE_EQ(o->xscale, 1.0);
}

TEST_F(TweenTest, ManyDelayedRequestsStartInTheOrderTheyWereMade) {
  // Zero-length fades land when they start: the last one started shows.
  struct Request {
    double to;
    int delay;
  };
  const Request requests[] = {{0.1, 2}, {0.2, 5}, {0.3, 2}, {0.4, 3}, {0.5, 2}, {0.6, 3}};
  for (const auto& r : requests) o->fade(1, r.to, 0, Ease::Linear, r.delay);
  // Step 2 starts 0.1, 0.3 and 0.5 in that order, so 0.5 stays; step 3 starts 0.4 and then 0.6;
  // step 5 starts 0.2, although it was requested second.
  const double after[] = {1, 0.5, 0.6, 0.6, 0.2, 0.2};  // after each step
  for (const double expected : after) {
    bare.steps(1);
    EXPECT_EQ(o->alpha, expected) << bare.world->steps();
  }
  o->fade(1, 0.7, 0, Ease::Linear, 1);  // the queue takes new ones after emptying
  bare.steps(1);
  EXPECT_EQ(o->alpha, 0.7);
}

TEST_F(TweenTest, DeactivationFreezesTweensAndTheirDelays) {
  o->rotate(0, -360, 10, Ease::Linear);
  o->fade(1, 0, 2, Ease::Linear, 3);
  bare.steps(2);
  bare.world->deactivate_all();
  bare.steps(50);
  // Two of ten steps towards -360 make -72; the 50 steps asleep add nothing.
  EXPECT_DOUBLE_EQ(o->angle, -72);
  EXPECT_DOUBLE_EQ(o->alpha, 1);
  bare.world->activate_all();
  // Eight steps finish the turn. The fade has one step of delay left and two of its own, so it
  // ends earlier.
  bare.steps(8);
  EXPECT_DOUBLE_EQ(o->angle, -360);
  EXPECT_DOUBLE_EQ(o->alpha, 0);
}

TEST_F(TweenTest, ZeroStepTweenLandsAtOnce) {
  o->fade(0, 1, 0, Ease::Linear);
  EXPECT_EQ(o->alpha, 1);
}

}  // namespace
