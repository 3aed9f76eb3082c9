// A scaled copy kept between frames must paint what the software renderer's own scaled copy
// paints, pixel for pixel, whatever the size, place, tint and see-through, and after the size
// changes.
#include "app/paint/scaled_copy.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;

constexpr int kWidth = 320, kHeight = 200;

// The texture is a member of the derived class, so it is destroyed before the base that holds the
// renderer it belongs to.
class ScaledCopies : public ::testing::Test, protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    const std::string failed = open(kWidth, kHeight);
    ASSERT_TRUE(failed.empty()) << failed;
    // Colour and see-through both vary across the picture, with a clear border and solid middle.
    const sdl::SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, 97, 43, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(picture);
    for (int y = 0; y < picture->h; ++y) {
      // Rows are pitch bytes apart, which may be more than the width times four, so the offset is
      // added on a byte pointer before the cast to pixels.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) +
                                            static_cast<ptrdiff_t>(y) * picture->pitch);
      for (int x = 0; x < picture->w; ++x) {
        const bool border = x < 3 || y < 3 || x >= picture->w - 3 || y >= picture->h - 3;
        // The outer three pixels are clear and columns 31 to 59 solid; elsewhere see-through
        // climbs by 5 a column and wraps, so column 10 gets 50 and column 70 gets 350 % 256 = 94.
        const Uint32 a = border ? 0 : ((x > 30 && x < 60) ? 255 : static_cast<Uint32>(x * 5 % 256));
        row[x] = a << 24 | static_cast<Uint32>(x * 7 % 256) << 16 |
                 static_cast<Uint32>(y * 11 % 256) << 8 | static_cast<Uint32>((x + y) % 256);
      }
    }
    texture.reset(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    ASSERT_TRUE(texture);
    // Linear filtering is a precondition of the kept copy: the last check below shows that a
    // nearest-filtered texture is refused.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }

  // A patterned ground under the copy, so that blending shows.
  void ground() {
    // Covers the whole target, wiping the previous copy; the band then recolours rows 60 to 109,
    // so a copy crossing its edge blends with two colours.
    SDL_SetRenderDrawColor(renderer.get(), 40, 90, 160, 255);
    SDL_RenderClear(renderer.get());
    SDL_SetRenderDrawColor(renderer.get(), 200, 30, 70, 255);
    const SDL_Rect band{0, 60, kWidth, 50};
    SDL_RenderFillRect(renderer.get(), &band);
  }

  std::vector<Uint32> pixels() { return read_pixels(); }

  sdl::TexturePtr texture;
};

TEST_F(ScaledCopies, PaintWhatTheRenderersOwnScaledCopyPaints) {
  struct Case {
    std::string name;
    SDL_FRect to;
    Uint8 alpha = 255;
    Uint32 color = 0xFFFFFF;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  };
  // In this order, so that the kept copy grows, shrinks, and is refilled at a size it had.
  const std::vector<Case> cases{
      {"larger", {20.3f, 30.7f, 120.6f, 50.2f}},
      {"a pixel wider", {20.3f, 30.7f, 121.1f, 50.2f}},
      {"same size, moved", {60.9f, 80.1f, 121.4f, 50.9f}},
      {"smaller", {10, 10, 61.5f, 30.5f}},
      {"much larger", {5.5f, 5.5f, 290.2f, 150.8f}},
      {"back to the first size", {20.3f, 30.7f, 120.6f, 50.2f}},
      {"half see-through", {20, 30, 150.5f, 60.5f}, 128},
      {"tinted", {20, 30, 150.5f, 60.5f}, 255, 0x80FF40},
      {"opaque copy", {20, 30, 110.5f, 48.5f}, 255, 0xFFFFFF, SDL_BLENDMODE_NONE},
      {"out over the edge", {250.5f, 170.5f, 120.5f, 50.5f}},
      {"out over the top left", {-30.5f, -10.5f, 120.5f, 50.5f}},
  };
  // Declared outside the loop, so each case starts from whatever copy the case before it left; a
  // fresh one per case would not test growing, shrinking or refilling.
  app::paint::ScaledCopy kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_SetTextureAlphaMod(texture.get(), c.alpha);
    // The colour is 0xRRGGBB and each cast keeps the low byte: 0x80FF40 gives red 0x80, green 0xFF
    // and blue 0x40.
    SDL_SetTextureColorMod(texture.get(), static_cast<Uint8>(c.color >> 16),
                           static_cast<Uint8>(c.color >> 8), static_cast<Uint8>(c.color));
    SDL_SetTextureBlendMode(texture.get(), c.blend);
    ground();
    SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &c.to);
    // Read back now, because the next ground() paints over the renderer's own result.
    const auto own = pixels();
    ground();
    ASSERT_TRUE(app::paint::copy_scaled(renderer.get(), texture.get(), c.to, kept));
    const auto copied = pixels();
    size_t differ = 0;
    // A comparison adds 0 or 1, so a bad case reports one count of differing pixels instead of a
    // failure for each.
    for (size_t i = 0; i < own.size(); ++i) differ += own[i] != copied[i];
    EXPECT_EQ(differ, 0u);
    // The source is left as the caller set it.
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(texture.get(), &alpha);
    EXPECT_EQ(alpha, c.alpha);
  }
}

TEST_F(ScaledCopies, LeaveToTheRendererWhatTheyCannotKeep) {
  app::paint::ScaledCopy kept;
  int w = 0, h = 0;
  SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
  // For the 97 by 43 picture this asks for 97.5 by 43: half a pixel over its own size still counts
  // as nothing to scale.
  const SDL_FRect own_size{4.5f, 4.5f, static_cast<float>(w) + 0.5f, static_cast<float>(h)};
  EXPECT_FALSE(app::paint::copy_scaled(renderer.get(), texture.get(), own_size, kept));
  const SDL_FRect too_thin{4, 4, 0.5f, 40};
  EXPECT_FALSE(app::paint::copy_scaled(renderer.get(), texture.get(), too_thin, kept));
  // The size asked for next is an ordinary enlargement, so only the filter can be the reason for
  // refusing it.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  const SDL_FRect larger{4, 4, 150, 60};
  EXPECT_FALSE(app::paint::copy_scaled(renderer.get(), texture.get(), larger, kept));
  // A refusal must also leave nothing behind: after all three, no texture has been made.
  EXPECT_FALSE(kept.texture);
}

}  // namespace
