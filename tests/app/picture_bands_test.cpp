// A large picture made a band of rows at a time (the browser's way, so that no frame holds the
// whole of one) is the picture made whole: the same size, the same opacity, and pixels that
// differ by rounding at most, with no seam where two bands meet.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/paint/graphics.hpp"
#include "app/paint/picture_bands.hpp"
#include "app/window_setup.hpp"
#include "platform/headless/headless.hpp"
#include "support/game_world.hpp"
#include "support/offscreen_window.hpp"

namespace {

struct Case {
  const char* sprite;
  int frame;
  double scale;  // a phone's pixels per scene unit
  int rows;      // per band
};

class PictureBands : public ::testing::TestWithParam<Case>,
                     protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    const std::string failed = open(64, 64);
    ASSERT_TRUE(failed.empty()) << failed;
    game.boot();
    source = std::make_unique<app::paint::PictureSource>(
        app::graphics_paths({TRAYRUSH_ASSET_DIR}, log), log);
  }

  testing_support::GameWorld game;
  std::unique_ptr<app::paint::PictureSource> source;
};

// The largest difference of one channel between two pixels.
int difference(Uint32 a, Uint32 b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  }
  return most;
}

TEST_P(PictureBands, BandByBandItIsTheWholePicture) {
  const Case c = GetParam();
  const auto& sprites = game.world().sprites();
  const auto id = sprites.find(c.sprite);
  ASSERT_NE(id, engine::kNoSprite);
  const auto& info = sprites.info(id);
  const auto whole = source->pictures.make(info, c.frame, c.scale, 0);
  ASSERT_TRUE(whole.surface);

  app::paint::PictureInBands banded(source->pictures, info, c.frame, c.scale, 0);
  int steps = 0;
  while (!banded.done()) {
    banded.step(c.rows);
    ++steps;
  }
  const auto made = banded.finish();
  ASSERT_TRUE(made.surface);
  EXPECT_GT(steps, 2) << "made whole, not in bands";
  EXPECT_EQ(made.surface->w, whole.surface->w);
  EXPECT_EQ(made.surface->h, whole.surface->h);
  EXPECT_EQ(made.surface->format->format, whole.surface->format->format);
  EXPECT_EQ(made.opaque, whole.opaque);
  // The SVG reader samples five rows within a pixel: an edge that falls on one of them may land
  // a rounding either side of it, which moves that pixel by a fifth of its edge's contrast at
  // most. A band set a pixel off would change whole rows.
  const int w = whole.surface->w;
  std::vector<long> changed(static_cast<size_t>(whole.surface->h), 0);
  int worst = 0;
  for (int y = 0; y < whole.surface->h; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(whole.surface->pixels) + y * whole.surface->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(made.surface->pixels) + y * made.surface->pitch);
    for (int x = 0; x < w; ++x) {
      if ((a[x] >> 24) == 0 && (b[x] >> 24) == 0) continue;  // clear either way
      const int d = difference(a[x], b[x]);
      worst = std::max(worst, d);
      changed[static_cast<size_t>(y)] += d > 2;
    }
  }
  EXPECT_LE(worst, 64);
  long all = 0;
  for (const long n : changed) all += n;
  EXPECT_LE(all, static_cast<long>(w) * whole.surface->h / 100);
  // Where two bands meet, no more changes than anywhere else: no seam.
  for (int y = c.rows; y < whole.surface->h; y += c.rows) {
    for (const int row : {y - 1, y}) {
      EXPECT_LE(changed[static_cast<size_t>(row)], std::max<long>(8, w / 20)) << "row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureBands,
                         ::testing::Values(Case{"fondo_juego", 4, 2.4375, 37},
                                           Case{"cartel_pausa", 0, 2.4375, 64},
                                           Case{"cartel_comprar", 0, 1.5, 16},
                                           Case{"pantalla_replays", 0, 3.0, 100}));

}  // namespace
