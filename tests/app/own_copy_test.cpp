// The game's own pixel loops stand in for SDL's software blits: each must paint the very pixels
// the renderer's own copy paints, over a ground of every colour, placed on and off the edges,
// clipped, tinted and see-through, scaled and not.
#include "app/paint/own_copy.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/paint/pixel_target.hpp"
#include "app/paint/stored_picture.hpp"
#include "support/offscreen_window.hpp"

namespace {

namespace sdl = platform::sdl;
using app::paint::Tint;

constexpr int kWidth = 300, kHeight = 180;

// A cheap, fixed hash: colours and alphas with no pattern the loops could get right by chance.
Uint32 noise(Uint32 x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  return x ^ (x >> 16);
}

sdl::SurfacePtr patterned(int w, int h, Uint32 seed) {
  sdl::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) +
                                          static_cast<ptrdiff_t>(y) * picture->pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 n = noise(seed + static_cast<Uint32>(y * w + x));
      // A clear border (the part starts inside it), an opaque band, clear and full ends of the
      // alpha often, and every level between.
      Uint32 a = n >> 24;
      if (x % 9 < 2) a = 0;
      if (x % 9 == 2) a = 255;
      if (y > h / 2 && y < h / 2 + 4) a = 255;
      if (x == 0 || y == 0 || x == w - 1) a = 0;
      // Clear rows and half rows, which a stretch may leave out.
      if (y % 7 == 3 || (y % 5 == 1 && x < w / 2) || (y % 11 == 2 && x > w / 3)) a = 0;
      row[x] = (a << 24) | (n & 0xFFFFFF);
    }
  }
  return picture;
}

struct Place {
  std::string name;
  SDL_FRect to;
  Tint tint;
  SDL_Rect clip{0, 0, 0, 0};  // none when empty
};

// Unscaled, scaled up and down, off every edge, tinted, see-through, clipped.
std::vector<Place> places(int w, int h) {
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Tint faded{255, 255, 255, 130}, tinted{200, 90, 255, 255}, both{30, 250, 140, 77};
  return {
      {"at its size", {20, 30, fw, fh}, {}},
      {"at its size, between pixels", {20.6f, 30.4f, fw, fh}, {}},
      {"off the top left", {-25.5f, -12.5f, fw, fh}, {}},
      {"off the bottom right", {kWidth - 40, kHeight - 20, fw, fh}, {}},
      {"see-through", {10, 12, fw, fh}, faded},
      {"tinted", {10, 12, fw, fh}, tinted},
      {"tinted and see-through", {10, 12, fw, fh}, both},
      {"clipped", {10, 12, fw, fh}, {}, {30, 20, 50, 40}},
      {"clipped, tinted", {10, 12, fw, fh}, both, {30, 20, 50, 40}},
      {"larger", {12.3f, 20.7f, fw * 1.37f, fh * 1.21f}, {}},
      {"a pixel wider", {12.3f, 20.7f, fw + 1.2f, fh}, {}},
      {"smaller", {40.5f, 30.5f, fw * 0.61f, fh * 0.77f}, {}},
      {"much larger", {2, 3, fw * 3.3f, fh * 2.1f}, {}},
      {"larger, tinted and see-through", {12.3f, 20.7f, fw * 1.37f, fh * 1.21f}, both},
      {"larger, off the bottom right", {kWidth - 60, kHeight - 30, fw * 1.4f, fh * 1.3f}, {}},
      {"larger, off the top left", {-30.5f, -20.5f, fw * 1.4f, fh * 1.3f}, faded},
      {"larger, clipped", {12.3f, 20.7f, fw * 1.37f, fh * 1.21f}, tinted, {40, 35, 61, 33}},
  };
}

class OwnCopies : public ::testing::Test, protected testing_support::OffscreenWindow {
 protected:
  void SetUp() override {
    const std::string failed = open(kWidth, kHeight);
    ASSERT_TRUE(failed.empty()) << failed;
    const auto ground_pixels = patterned(kWidth, kHeight, 7);
    ground_texture.reset(SDL_CreateTextureFromSurface(renderer.get(), ground_pixels.get()));
    SDL_SetTextureBlendMode(ground_texture.get(), SDL_BLENDMODE_NONE);
  }

  // Every colour under the copies, so that blending and adding show everywhere.
  void ground() {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderCopy(renderer.get(), ground_texture.get(), nullptr, nullptr);
  }

  void clip_to(const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer.get(), SDL_RectEmpty(&clip) ? nullptr : &clip);
  }

  // What the renderer paints, or, clipped, its unclipped copy inside the clip and the ground
  // elsewhere: a scaled copy under a clip is stretched whole and then cut, as ScaledCopy does.
  std::vector<Uint32> renderers_own(SDL_Texture* texture, const Place& p, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, p.tint.r, p.tint.g, p.tint.b);
    SDL_SetTextureAlphaMod(texture, p.tint.a);
    SDL_SetTextureBlendMode(texture, blend);
    ground();
    const auto under = read_pixels();
    SDL_RenderCopyF(renderer.get(), texture, nullptr, &p.to);
    auto painted = read_pixels();
    if (SDL_RectEmpty(&p.clip)) return painted;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const SDL_Point at{x, y};
        const size_t i = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
        if (!SDL_PointInRect(&at, &p.clip)) painted[i] = under[i];
      }
    }
    return painted;
  }

  static size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }

  sdl::TexturePtr ground_texture;
};

TEST_F(OwnCopies, BlendAndStretchAsTheRenderersOwnCopy) {
  for (const auto& [w, h] : {std::pair{61, 37}, std::pair{97, 23}, std::pair{6, 4}}) {
    auto surface = patterned(w, h, static_cast<Uint32>(w * 131));
    const auto stored = app::paint::store_picture(renderer.get(), *surface, false, true);
    ASSERT_TRUE(stored.texture);
    ASSERT_TRUE(stored.pixels.at);
    SDL_Texture* texture = stored.texture.get();
    for (const Place& p : places(stored.part.w, stored.part.h)) {
      SCOPED_TRACE(p.name + " " + std::to_string(w) + "x" + std::to_string(h));
      const auto own = renderers_own(texture, p, SDL_BLENDMODE_BLEND);
      ground();
      clip_to(p.clip);
      ASSERT_TRUE(app::paint::copy_own(renderer.get(), stored, p.to, p.tint));
      EXPECT_EQ(differing(own, read_pixels()), 0u);
    }
  }
}

TEST_F(OwnCopies, BlendPiecesAsTheRenderersOwnCopies) {
  auto surface = patterned(120, 50, 3);
  const auto stored = app::paint::store_picture(renderer.get(), *surface, false, true);
  ASSERT_FALSE(stored.pieces.empty());
  for (const Place& p : places(stored.part.w, stored.part.h)) {
    if (p.to.w != static_cast<float>(stored.part.w) || !p.tint.plain()) continue;
    SCOPED_TRACE(p.name);
    const SDL_FRect whole{p.to.x - static_cast<float>(stored.part.x),
                          p.to.y - static_cast<float>(stored.part.y), 120, 50};
    SDL_Texture* texture = stored.texture.get();
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ground();
    clip_to(p.clip);
    for (const auto& piece : stored.pieces) {
      if (piece.solid) continue;
      const SDL_FRect to{whole.x + static_cast<float>(stored.part.x + piece.rect.x),
                         whole.y + static_cast<float>(stored.part.y + piece.rect.y),
                         static_cast<float>(piece.rect.w), static_cast<float>(piece.rect.h)};
      SDL_RenderCopyF(renderer.get(), texture, &piece.rect, &to);
    }
    const auto own = read_pixels();
    ground();
    clip_to(p.clip);
    ASSERT_TRUE(app::paint::blend_pieces_own(renderer.get(), stored, whole));
    EXPECT_EQ(differing(own, read_pixels()), 0u);
  }
}

// Over a background still to go back, a copy paints what putting it back first and copying
// after paints, writes the whole part, and refuses a part that does not hold its pixels.
TEST_F(OwnCopies, OverABackdropAsPutBackThenCopied) {
  const auto kept_pixels = patterned(kWidth, kHeight, 23);
  std::vector<Uint32> kept(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    std::memcpy(
        kept.data() + static_cast<ptrdiff_t>(y) * kWidth,
        static_cast<Uint8*>(kept_pixels->pixels) + static_cast<ptrdiff_t>(y) * kept_pixels->pitch,
        static_cast<size_t>(kWidth) * sizeof(Uint32));
  }
  auto surface = patterned(61, 37, 61 * 131);
  const auto stored = app::paint::store_picture(renderer.get(), *surface, false, true);
  ASSERT_TRUE(stored.pixels.at);
  const SDL_Rect all{0, 0, kWidth, kHeight};
  for (const Place& p : places(stored.part.w, stored.part.h)) {
    SCOPED_TRACE(p.name);
    const app::paint::Backdrop backdrop{{kept.data(), kWidth},
                                        SDL_RectEmpty(&p.clip) ? all : p.clip};
    ground();
    clip_to(p.clip);
    auto target = app::paint::pixel_target(renderer.get());
    ASSERT_TRUE(target);
    backdrop.put_back_around(target->pixels);
    ASSERT_TRUE(app::paint::copy_own(renderer.get(), stored, p.to, p.tint));
    const auto after_put_back = read_pixels();
    ground();
    clip_to(p.clip);
    ASSERT_TRUE(app::paint::copy_own(renderer.get(), stored, p.to, p.tint, &backdrop));
    EXPECT_EQ(differing(after_put_back, read_pixels()), 0u);
    // A part that holds only some of the copy's pixels.
    const app::paint::Backdrop narrow{backdrop.rows, {static_cast<int>(p.to.x) + 3, 0, 4, kHeight}};
    ground();
    clip_to(p.clip);
    const auto before = read_pixels();
    EXPECT_FALSE(app::paint::copy_own(renderer.get(), stored, p.to, p.tint, &narrow));
    EXPECT_EQ(differing(before, read_pixels()), 0u);
  }
}

TEST_F(OwnCopies, AddLightAsTheRenderersAdditiveCopy) {
  auto surface = patterned(45, 45, 11);
  // White light: only the coverage varies.
  std::vector<Uint8> coverage;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      row[x] |= 0xFFFFFF;
      coverage.push_back(static_cast<Uint8>(row[x] >> 24));
    }
  }
  sdl::TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
  for (const Place& p : places(45, 45)) {
    if (p.to.w != 45) continue;
    SCOPED_TRACE(p.name);
    const auto own = renderers_own(texture.get(), p, SDL_BLENDMODE_ADD);
    ground();
    clip_to(p.clip);
    const auto target = app::paint::pixel_target(renderer.get());
    ASSERT_TRUE(target);
    const SDL_Rect at{static_cast<int>(p.to.x), static_cast<int>(p.to.y), 45, 45};
    const SDL_Rect shown = target->shown(at);
    if (!SDL_RectEmpty(&shown)) {
      app::paint::add_light_rows(coverage.data() + (shown.y - at.y) * 45 + (shown.x - at.x), 45,
                                 {target->pixels.row(shown.y) + shown.x, target->pixels.pitch},
                                 shown.w, shown.h, p.tint);
    }
    EXPECT_EQ(differing(own, read_pixels()), 0u);
  }
}

TEST_F(OwnCopies, LeaveToTheRendererWhatTheyCannotPaint) {
  auto surface = patterned(40, 30, 5);
  const auto stored = app::paint::store_picture(renderer.get(), *surface, false, true);
  const SDL_FRect larger{5, 5, 70, 50};
  // Sampled by nearest texel the renderer stretches otherwise.
  SDL_SetTextureScaleMode(stored.texture.get(), SDL_ScaleModeNearest);
  EXPECT_FALSE(app::paint::copy_own(renderer.get(), stored, larger, {}));
  SDL_SetTextureScaleMode(stored.texture.get(), SDL_ScaleModeLinear);
  // No pixels kept: made for a renderer that needs no cutting.
  const auto uncut = app::paint::store_picture(renderer.get(), *surface, false, false);
  EXPECT_FALSE(uncut.pixels.at);
  EXPECT_FALSE(app::paint::copy_own(renderer.get(), uncut, larger, {}));
  // Drawing into a texture.
  sdl::TexturePtr target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, 50, 50));
  SDL_SetRenderTarget(renderer.get(), target.get());
  EXPECT_FALSE(app::paint::copy_own(renderer.get(), stored, larger, {}));
  EXPECT_FALSE(app::paint::pixel_target(renderer.get()));
  SDL_SetRenderTarget(renderer.get(), nullptr);
  // A scaled output.
  SDL_RenderSetScale(renderer.get(), 2, 2);
  EXPECT_FALSE(app::paint::pixel_target(renderer.get()));
}

}  // namespace
