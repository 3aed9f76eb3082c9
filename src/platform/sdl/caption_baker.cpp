#include "platform/sdl/caption_baker.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

SDL_Color rgb(std::uint32_t color, Uint8 alpha = 255) {
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
          static_cast<Uint8>(color), alpha};
}

// A dark, see-through ring lifts light lettering off any background.
constexpr std::uint32_t kOutline = 0x1E120C;

// How much of the ring a colour gets: dark lettering gains no contrast from a dark ring, only a
// blurred edge, so it fades out below mid brightness.
double outline_strength(std::uint32_t color) {
  const double luma =
      0.299 * ((color >> 16) & 0xFF) + 0.587 * ((color >> 8) & 0xFF) + 0.114 * (color & 0xFF);
  return std::clamp((luma - 60) / 100, 0.0, 1.0);
}

// Blits `layer` centred on (cx, cy), blended over what is there.
void blit_centred(SDL_Surface& layer, SDL_Surface& picture, int cx, int cy, Uint8 alpha) {
  SDL_SetSurfaceBlendMode(&layer, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(&layer, alpha);
  SDL_Rect at{cx - layer.w / 2, cy - layer.h / 2, layer.w, layer.h};
  SDL_BlitSurface(&layer, nullptr, &picture, &at);
}

}  // namespace

CaptionBaker::CaptionBaker(const std::vector<Caption>& captions, FontCache& fonts,
                           const Words* words)
    : fonts_(fonts), words_(words) {
  for (const auto& c : captions) by_sprite_[c.sprite].push_back(c);
}

void CaptionBaker::bake(std::string_view sprite, int frame, SDL_Surface& picture, double scale) {
  const auto it = by_sprite_.find(std::string(sprite));
  if (it == by_sprite_.end()) return;
  for (const auto& c : it->second) {
    if (c.frame == -1 || c.frame == frame) letter(c, picture, scale);
  }
}

int CaptionBaker::fitted_pixels(const Caption& caption, const std::string& text, double scale) {
  const int full = std::max(4, static_cast<int>(std::lround(caption.size * scale)));
  if (caption.width <= 0) return full;
  const int floor = std::max(4, static_cast<int>(std::lround(full * kFloor)));
  const double room = caption.width * scale;
  // The outline widens the ink by its ring on each side.
  const auto ink_width = [&](int pixels) {
    int w = 0, h = 0;
    TTF_Font* font = fonts_.get(pixels);
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0;
    return w + 2.0 * std::max(1.0, std::round(pixels * 0.07)) * 2;
  };
  int pixels = full;
  while (pixels > floor && ink_width(pixels) > room) --pixels;
  return pixels;
}

void CaptionBaker::letter(const Caption& caption, SDL_Surface& picture, double scale) {
  if (caption.text.empty()) return;
  const std::string text = say(words_, caption.text);
  const int pixels = fitted_pixels(caption, text, scale);
  const int outline = std::max(1, static_cast<int>(std::lround(pixels * 0.07)));
  const int cx = static_cast<int>(std::lround(caption.centre_x * scale));
  const int cy = static_cast<int>(std::lround(caption.centre_y * scale));
  const SDL_Color halo = rgb(kOutline);
  // A wide faint ring under a narrow firm one reads as a soft edge.
  const struct {
    int width;
    Uint8 alpha;
  } rings[] = {{outline * 2, 70}, {outline, 160}};
  const double strength = outline_strength(caption.color);
  for (const auto& ring : rings) {
    const auto alpha = static_cast<Uint8>(std::lround(ring.alpha * strength));
    if (alpha == 0) continue;
    TTF_Font* font = fonts_.get(pixels, ring.width);
    if (!font) return;
    SurfacePtr layer(TTF_RenderUTF8_Blended(font, text.c_str(), halo));
    if (layer) blit_centred(*layer, picture, cx, cy, alpha);
  }
  TTF_Font* font = fonts_.get(pixels);
  if (!font) return;
  SurfacePtr fill(TTF_RenderUTF8_Blended(font, text.c_str(), rgb(caption.color)));
  if (fill) blit_centred(*fill, picture, cx, cy, 255);
}

}  // namespace platform::sdl
