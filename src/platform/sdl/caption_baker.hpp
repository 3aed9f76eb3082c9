#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/caption_file.hpp"
#include "platform/sdl/font_cache.hpp"
#include "platform/words.hpp"

namespace platform::sdl {

// Letters a sprite's captions onto its freshly rasterised picture, at the picture's scale, with a
// soft dark outline so that they read on any background. Each text is the player's words for
// the English one, made smaller, down to a floor, where it would be wider than its plaque.
class CaptionBaker {
 public:
  CaptionBaker(const std::vector<Caption>& captions, FontCache& fonts,
               const Words* words = nullptr);

  // The smallest a caption may be made, as a share of its size.
  static constexpr double kFloor = 0.6;
  // The pixel size `caption` is lettered at, at `scale`, for its text `text`.
  int fitted_pixels(const Caption& caption, const std::string& text, double scale);
  void set_words(const Words* words) { words_ = words; }

  // `scale` is picture pixels per sprite pixel.
  void bake(std::string_view sprite, int frame, SDL_Surface& picture, double scale);

 private:
  void letter(const Caption& caption, SDL_Surface& picture, double scale);

  FontCache& fonts_;
  const Words* words_;
  std::unordered_map<std::string, std::vector<Caption>> by_sprite_;
};

}  // namespace platform::sdl
