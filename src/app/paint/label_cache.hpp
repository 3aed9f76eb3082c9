#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/draw_list.hpp"
#include "platform/sdl/font_cache.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// The overlay screens' TTF lettering as textures, lettered at output size. The same few labels
// show for many frames in a row, so each is kept while it is still being drawn.
class LabelCache {
 public:
  LabelCache(SDL_Renderer* renderer, platform::sdl::FontCache& fonts);

  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // output pixels
  };
  // Null when there is nothing to show (empty text, no font).
  const Label* get(const engine::LabelDraw& label, double scale);
  // Forgets the labels that were not asked for since the last call.
  void end_frame();

 private:
  struct Entry {
    platform::sdl::TexturePtr texture;
    Label label;
    bool used = false;
  };

  SDL_Renderer* renderer_;
  platform::sdl::FontCache& fonts_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace app::paint
