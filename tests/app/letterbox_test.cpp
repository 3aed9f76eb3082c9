#include <gtest/gtest.h>

#include "platform/sdl/letterbox.hpp"

namespace {

using platform::sdl::fit_letterbox;
using platform::sdl::to_scene;

struct FitCase {
  int width, height;
  double left, top, scale;
};

TEST(Letterbox, KeepsTheSceneWholeAndCentredAtAnyOutputSize) {
  const FitCase cases[] = {
      {854, 480, 0, 0, 1},   // the scene's own size: no bars
      {1708, 960, 0, 0, 2},  // hi-DPI double
      {1920, 1080, 0, (1080 - 480 * 1920.0 / 854) / 2, 1920.0 / 854},  // 854:480 is not quite 16:9
      {1000, 480, 73, 0, 1},                                           // wider: bars left and right
      {854, 1000, 0, 260, 1},   // taller: bars top and bottom
      {427, 900, 0, 330, 0.5},  // a phone held upright
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const auto box = fit_letterbox(c.width, c.height, 854, 480);
    EXPECT_NEAR(box.scale, c.scale, 1e-9);
    EXPECT_NEAR(box.left, c.left, 1e-9);
    EXPECT_NEAR(box.top, c.top, 1e-9);
    EXPECT_NEAR(box.width, 854 * c.scale, 1e-9);
    EXPECT_NEAR(box.height, 480 * c.scale, 1e-9);
    // Symmetric bars and a box that fits.
    EXPECT_NEAR(2 * box.left + box.width, c.width, 1e-9);
    EXPECT_NEAR(2 * box.top + box.height, c.height, 1e-9);
  }
}

TEST(Letterbox, AnEmptyOutputShowsNothingAndTakesNoTaps) {
  const auto box = fit_letterbox(0, 480, 854, 480);
  EXPECT_EQ(box.scale, 0);
  EXPECT_FALSE(to_scene(box, 0, 0));
}

struct TapCase {
  double x, y;
  bool inside;
  double scene_x, scene_y;
};

TEST(Letterbox, MapsOutputPixelsToScenePointsAndDropsTheBars) {
  // 1000x600 output: scale 1000/854 across, 600/480 down -> 1000/854 wins; bars top and bottom.
  const auto box = fit_letterbox(1000, 600, 854, 480);
  const double s = 1000.0 / 854;
  const double top = (600 - 480 * s) / 2;
  const TapCase cases[] = {
      {0, top, true, 0, 0},        // the scene's top-left corner
      {500, 300, true, 427, 240},  // the centre
      {999.9, top + 480 * s - 0.1, true, 999.9 / s, 480 - 0.1 / s},
      {500, top - 0.5, false, 0, 0},      // the top bar
      {500, top + 480 * s, false, 0, 0},  // the bottom bar starts right below
      {-1, 300, false, 0, 0},             // off the output
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const auto at = to_scene(box, c.x, c.y);
    ASSERT_EQ(at.has_value(), c.inside);
    if (!at) continue;
    EXPECT_NEAR(at->x, c.scene_x, 1e-9);
    EXPECT_NEAR(at->y, c.scene_y, 1e-9);
    // And back again, as the painter places things.
    EXPECT_NEAR(box.to_output_x(at->x), c.x, 1e-9);
    EXPECT_NEAR(box.to_output_y(at->y), c.y, 1e-9);
  }
}

}  // namespace
