// The background is copied only where no solid piece drawn later covers it: the rectangles left
// must cover exactly the uncovered pixels, each once.
#include "app/paint/uncovered.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::paint::uncovered;

// How many of `rects` hold each pixel of `area`.
std::vector<int> count(const SDL_Rect& area, const std::vector<SDL_Rect>& rects) {
  std::vector<int> n(static_cast<size_t>(area.w * area.h), 0);
  for (const SDL_Rect& r : rects) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h) {
          ++n[static_cast<size_t>((y - area.y) * area.w + (x - area.x))];
        }
      }
    }
  }
  return n;
}

TEST(Uncovered, LeavesExactlyThePixelsNoCoverHoldsEachOnce) {
  struct Case {
    std::string name;
    SDL_Rect area;
    std::vector<SDL_Rect> covers;
  };
  const std::vector<Case> cases{
      {"no covers", {0, 0, 30, 20}, {}},
      {"one in the middle", {0, 0, 30, 20}, {{10, 5, 8, 6}}},
      {"overlapping", {0, 0, 30, 20}, {{2, 2, 10, 10}, {8, 6, 10, 10}, {9, 7, 2, 2}}},
      {"side by side", {0, 0, 30, 20}, {{0, 0, 10, 20}, {10, 0, 10, 20}}},
      {"sticking out", {5, 5, 20, 10}, {{0, 0, 8, 8}, {20, 12, 30, 30}, {-5, 9, 100, 1}}},
      {"everything", {0, 0, 30, 20}, {{-1, -1, 40, 40}}},
      {"far away", {0, 0, 30, 20}, {{100, 100, 5, 5}}},
      {"staggered",
       {0, 0, 40, 40},
       {{0, 0, 10, 10}, {5, 5, 10, 10}, {10, 10, 10, 10}, {15, 15, 10, 10}, {30, 0, 3, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto left = uncovered(c.area, c.covers);
    const auto covered = count(c.area, c.covers);
    const auto shown = count(c.area, left);
    for (const SDL_Rect& r : left) {
      EXPECT_GT(r.w, 0);
      EXPECT_GT(r.h, 0);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      ASSERT_EQ(shown[i], covered[i] ? 0 : 1) << "pixel " << i % c.area.w << "," << i / c.area.w;
    }
  }
}

TEST(Uncovered, JoinsBandsOfTheSameWidth) {
  // Left and right of a tall cover: two rectangles, whatever the other covers' edges cut.
  const auto left = uncovered({0, 0, 30, 30}, {{10, 0, 10, 30}, {10, 5, 5, 5}, {12, 20, 3, 3}});
  EXPECT_EQ(left.size(), 2u);
}

}  // namespace
