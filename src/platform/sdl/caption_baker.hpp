#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/caption_file.hpp"
#include "platform/sdl/font_cache.hpp"

namespace platform::sdl {

// Letters a sprite's captions onto its freshly rasterised picture, at the picture's scale, with a
// soft dark outline so that they read on any background.
class CaptionBaker {
 public:
  CaptionBaker(const std::vector<Caption>& captions, FontCache& fonts);

  // `scale` is picture pixels per sprite pixel.
  void bake(std::string_view sprite, int frame, SDL_Surface& picture, double scale);

 private:
  void letter(const Caption& caption, SDL_Surface& picture, double scale);

  FontCache& fonts_;
  std::unordered_map<std::string, std::vector<Caption>> by_sprite_;
};

}  // namespace platform::sdl
