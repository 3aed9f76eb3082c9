/*
 * Turns label text into textures and reuses them across calls. A lookup settles the font size,
 * then finds or letters the texture and marks it used; end_frame drops the unmarked and clears the
 * marks. A returned pointer survives later insertions, but not the end_frame that drops its entry.
 */
#include "app/paint/label_cache.hpp"

#include <algorithm>
#include <cmath>

namespace app::paint {

LabelCache::LabelCache(SDL_Renderer* renderer, platform::sdl::FontCache& fonts)
    : renderer_(renderer), fonts_(fonts) {}

const LabelCache::Label* LabelCache::get(const engine::LabelDraw& label, double scale) {
  if (label.text.empty()) return nullptr;
  int pixels = std::max(4, static_cast<int>(std::lround(label.size * scale)));
  // Too wide a text shrinks a pixel at a time, to 60% at the least: from 40 down to 24, where it
  // may still overrun.
  if (label.width > 0) {
    const int floor = std::max(4, static_cast<int>(std::lround(pixels * 0.6)));
    int w = 0, h = 0;
    while (pixels > floor && fonts_.get(pixels) &&
           TTF_SizeUTF8(fonts_.get(pixels), label.text.c_str(), &w, &h) == 0 &&
           w > label.width * scale) {
      --pixels;
    }
  }
  // Keyed by the fitted size, so labels differing only in width or scale can share a texture.
  std::string key = std::to_string(pixels) + ':' + std::to_string(label.color) + ':' + label.text;
  if (const auto it = entries_.find(key); it != entries_.end()) {
    it->second.used = true;
    return &it->second.label;
  }
  TTF_Font* font = fonts_.get(pixels);
  if (!font) return nullptr;
  const SDL_Color color{static_cast<Uint8>(label.color >> 16), static_cast<Uint8>(label.color >> 8),
                        static_cast<Uint8>(label.color), 255};
  platform::sdl::SurfacePtr surface(TTF_RenderUTF8_Blended(font, label.text.c_str(), color));
  if (!surface) return nullptr;
  Entry entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.label = {entry.texture.get(), surface->w, surface->h};
  entry.used = true;
  return &entries_.emplace(std::move(key), std::move(entry)).first->second.label;
}

void LabelCache::end_frame() {
  std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
  for (auto& [key, entry] : entries_) entry.used = false;
}

}  // namespace app::paint
