// A picture keeps only what shows and, for the software renderer, is copied piece by piece:
// the pieces must cover every pixel that shows, each once, and solid pieces only opaque ones.
#include "app/paint/picture_pieces.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/paint/picture_part.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace {

using app::paint::cut_into_pieces;
using app::paint::Piece;
using app::paint::visible_part;

// A width x height picture whose alpha at (x, y) is alpha(x, y).
platform::sdl::SurfacePtr picture(int width, int height,
                                  const std::function<Uint8(int, int)>& alpha) {
  platform::sdl::SurfacePtr s(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes and may exceed width * 4, so the row is found on a Uint8 pointer
    // before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // Clear pixels keep the colour 0x336699 too, so only the top byte tells whether a pixel shows.
    for (int x = 0; x < width; ++x) row[x] = (Uint32{alpha(x, y)} << 24) | 0x336699;
  }
  return s;
}

Uint8 alpha_at(SDL_Surface& s, int x, int y) {
  return static_cast<Uint8>(
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x] >> 24);
}

struct Shape {
  std::string name;
  int width, height;
  std::function<Uint8(int, int)> alpha;
};

// A disc with a soft rim, a ring with a hole, a bar with gaps, a corner pixel, nothing at all.
std::vector<Shape> shapes() {
  const auto disc = [](int x, int y) -> Uint8 {
    const double d = std::hypot(x - 40.0, y - 30.0);
    // Opaque within 20 pixels of (40, 30), then a half-clear rim up to 23: (61, 30) lies at 21 and
    // gets 120, so it shows but must not land in a solid piece.
    return d < 20 ? 255 : d < 23 ? 120 : 0;
  };
  const auto ring = [](int x, int y) -> Uint8 {
    const double d = std::hypot(x - 50.0, y - 50.0);
    return d > 30 && d < 45 ? 255 : 0;
  };
  // The || binds tighter than the ?:, so rows 0 to 2 and columns 20 to 29, 50 to 59, 80 to 89 and
  // 110 to 119 are clear.
  const auto bars = [](int x, int y) -> Uint8 { return (x / 10) % 3 == 2 || y < 3 ? 0 : 255; };
  return {{"disc", 90, 70, disc},
          {"ring", 100, 100, ring},
          {"bars", 120, 40, bars},
          {"corner", 30, 30, [](int x, int y) -> Uint8 { return x == 29 && y == 29 ? 9 : 0; }},
          {"nothing", 20, 20, [](int, int) -> Uint8 { return 0; }}};
}

TEST(PicturePieces, CoverEveryPixelThatShowsOnceAndSolidOnesHoldOnlyOpaquePixels) {
  // Cut for the renderer's blits and for the game's own blend loop.
  for (const auto* costs : {&app::paint::kRendererCosts, &app::paint::kOwnLoopCosts}) {
    for (const Shape& shape : shapes()) {
      // From a single pixel up to 64, more than the 40 rows of the bars; 5 divides the disc's 70
      // rows evenly and 12 does not.
      for (int band : {1, 5, 12, 64}) {
        SCOPED_TRACE(shape.name + " in bands of " + std::to_string(band) +
                     (costs == &app::paint::kOwnLoopCosts ? ", for the own loop" : ""));
        auto s = picture(shape.width, shape.height, shape.alpha);
        std::vector<int> covered(static_cast<size_t>(shape.width * shape.height), 0);
        for (const Piece& p : cut_into_pieces(*s, band, *costs)) {
          // The bounds come first because a failed ASSERT leaves the test at once, before a piece
          // outside the picture could index past the end of covered.
          ASSERT_GT(p.rect.w, 0);
          ASSERT_GT(p.rect.h, 0);
          ASSERT_GE(p.rect.x, 0);
          ASSERT_GE(p.rect.y, 0);
          ASSERT_LE(p.rect.x + p.rect.w, shape.width);
          ASSERT_LE(p.rect.y + p.rect.h, shape.height);
          for (int y = p.rect.y; y < p.rect.y + p.rect.h; ++y) {
            for (int x = p.rect.x; x < p.rect.x + p.rect.w; ++x) {
              ++covered[static_cast<size_t>(y * shape.width + x)];
              if (p.solid) {
                ASSERT_EQ(alpha_at(*s, x, y), 255) << x << "," << y;
              }
            }
          }
        }
        for (int y = 0; y < shape.height; ++y) {
          for (int x = 0; x < shape.width; ++x) {
            const int n = covered[static_cast<size_t>(y * shape.width + x)];
            ASSERT_LE(n, 1) << x << "," << y;
            // A clear pixel may lie in one piece or in none, since a piece that is not solid may
            // span a gap; a pixel with any alpha, even the corner's 9, must lie in exactly one.
            if (alpha_at(*s, x, y) != 0) {
              ASSERT_EQ(n, 1) << x << "," << y;
            }
          }
        }
      }
    }
  }
}

TEST(PicturePieces, SolidStretchesAreCopiedAsTheyAre) {
  auto s = picture(200, 60, [](int, int) -> Uint8 { return 255; });
  int solid = 0;
  // Uses the default costs. The solid areas must add up to the full 12000 pixels, so one piece not
  // marked solid would leave the sum short.
  for (const Piece& p : cut_into_pieces(*s, 12)) solid += p.solid ? p.rect.w * p.rect.h : 0;
  EXPECT_EQ(solid, 200 * 60);
}

TEST(PicturePart, IsTheSmallestRectangleHoldingWhatShows) {
  struct Case {
    std::string name;
    std::function<Uint8(int, int)> alpha;
    SDL_Rect part;
  };
  // For the two corners the part runs from (2, 5) to (30, 20), both ends included: 30 - 2 + 1 = 29
  // wide and 20 - 5 + 1 = 16 high. That lambda returns a bool, so the alpha there is 1, the
  // faintest that shows. With nothing showing, the part is all zeros.
  const std::vector<Case> cases{
      {"everything", [](int, int) -> Uint8 { return 255; }, {0, 0, 40, 30}},
      {"one faint pixel",
       [](int x, int y) -> Uint8 { return x == 7 && y == 3 ? 1 : 0; },
       {7, 3, 1, 1}},
      {"two corners",
       [](int x, int y) -> Uint8 { return (x == 2 && y == 5) || (x == 30 && y == 20); },
       {2, 5, 29, 16}},
      {"nothing", [](int, int) -> Uint8 { return 0; }, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = picture(40, 30, c.alpha);
    const SDL_Rect part = visible_part(*s);
    EXPECT_EQ(part.x, c.part.x);
    EXPECT_EQ(part.y, c.part.y);
    EXPECT_EQ(part.w, c.part.w);
    EXPECT_EQ(part.h, c.part.h);
  }
}

}  // namespace
