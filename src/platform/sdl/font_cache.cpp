#include "platform/sdl/font_cache.hpp"

#include <algorithm>

namespace platform::sdl {

FontCache::FontCache(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log), failed_(file_.empty()) {}

TTF_Font* FontCache::get(int pixels, int outline) {
  if (failed_) return nullptr;
  // Sizes stay within what a glyph cache copes with, however large the window.
  pixels = std::clamp(pixels, 4, 512);
  outline = std::max(0, outline);
  const auto key = std::make_pair(pixels, outline);
  if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // Points are pixels at SDL_ttf's default 72 dpi.
  FontPtr font(TTF_OpenFont(file_.string().c_str(), pixels));
  if (!font) {
    failed_ = true;
    log_.line("cannot open font " + file_.string() + " (" + TTF_GetError() +
              "): lettering is left out");
    return nullptr;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_SetFontOutline(font.get(), outline);
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace platform::sdl
