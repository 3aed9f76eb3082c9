// A kind's tap area: a picture smaller than a finger takes taps in a box around its origin that
// stays put while the picture pulses, and none while the picture has no size.
#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.hpp"

namespace {

struct Button : engine::Object {
  int taps = 0;
  void on_tap(engine::World&, double, double) override { ++taps; }
};

class TapAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bare.sprites.add({"dot", 1, 20, 20, 10, 10});
    bare.kinds.taps_within(bare.kinds.add<Button>("wide", "dot", 0), engine::finger_box());
    bare.kinds.taps_within(bare.kinds.add<Button>("corner", "dot", 0), {-10, -10, 54, 54});
    bare.kinds.add<Button>("plain", "dot", 0);
    bare.make();
  }
  int taps_at(engine::Object& o, double x, double y) {
    const int before = static_cast<Button&>(o).taps;
    bare.world->queue_tap(x, y);
    bare.world->step();
    return static_cast<Button&>(o).taps - before;
  }
  testing_support::BareWorld bare;
};

TEST_F(TapAreaTest, TheAreaTakesTapsBesideThePictureAndAPlainKindOnlyOnIt) {
  auto* wide = bare.world->create("wide", 100, 100);
  auto* plain = bare.world->create("plain", 300, 100);
  const struct {
    double dx, dy;
    int wide, plain;
  } cases[] = {
      {0, 0, 1, 1},  {10, 10, 1, 1},                    // the picture's corner
      {20, 0, 1, 0}, {32, 32, 1, 0}, {-32, -32, 1, 0},  // the area's edges and corners
      {33, 0, 0, 0}, {0, -33, 0, 0},                    // just outside it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    EXPECT_EQ(taps_at(*wide, 100 + c.dx, 100 + c.dy), c.wide);
    EXPECT_EQ(taps_at(*plain, 300 + c.dx, 100 + c.dy), c.plain);
  }
  EXPECT_EQ(wide->bbox()->right - wide->bbox()->left, 20) << "the picture's box is the picture's";
}

TEST_F(TapAreaTest, AnOffCentreAreaReachesWhereItIsTold) {
  auto* corner = bare.world->create("corner", 10, 10);
  const auto box = corner->tap_box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->left, 0);
  EXPECT_EQ(box->top, 0);
  EXPECT_EQ(box->right, 64);
  EXPECT_EQ(box->bottom, 64);
  EXPECT_EQ(taps_at(*corner, 60, 60), 1);
}

// A pulsing station or a twitching switch keeps its box: it never reaches a neighbour's.
TEST_F(TapAreaTest, ThePictureGrowingOrShrinkingLeavesTheAreaAsItIs) {
  auto* wide = bare.world->create("wide", 100, 100);
  wide->xscale = wide->yscale = 0.5;
  EXPECT_EQ(taps_at(*wide, 130, 100), 1);
  wide->xscale = wide->yscale = 4;  // 80 pixels: the picture reaches past the area
  EXPECT_EQ(taps_at(*wide, 138, 100), 0);
  EXPECT_EQ(taps_at(*wide, 132, 100), 1);
}

TEST_F(TapAreaTest, APictureScaledToNothingTakesNoTapWhateverItsArea) {
  auto* wide = bare.world->create("wide", 100, 100);
  wide->xscale = 0;
  EXPECT_FALSE(wide->tap_box());
  EXPECT_EQ(taps_at(*wide, 100, 100), 0);
  wide->xscale = 0.01;  // popping in: the whole area from its first size on
  EXPECT_EQ(taps_at(*wide, 125, 100), 1);
}

}  // namespace
