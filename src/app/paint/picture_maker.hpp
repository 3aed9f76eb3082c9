#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_set>

#include "engine/sprite_catalogue.hpp"
#include "platform/log.hpp"
#include "platform/sdl/caption_baker.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// The pixels of sprite pictures, rasterised from assets/sprites/<name>/<frame>.svg and lettered
// with their captions: the half of a texture that needs no renderer, so that the first pictures
// can be made on another thread while the window is still being set up. One thread at a time.
class PictureMaker {
 public:
  PictureMaker(std::filesystem::path sprite_dir, platform::sdl::CaptionBaker& captions,
               platform::Log& log);

  struct Pixels {
    platform::sdl::SurfacePtr surface;  // in the renderers' own layout, ARGB8888
    bool opaque = false;                // no see-through pixel: may be copied without blending
  };
  // At `scale` output pixels per scene unit, the longest side at most `max_side` (0: no limit).
  // A missing or unreadable picture becomes a placeholder box, reported once.
  Pixels make(const engine::SpriteInfo& info, int frame, double scale, int max_side);

  // The size make() asks the SVG reader for.
  SDL_Point size_of(const engine::SpriteInfo& info, double scale, int max_side) const;
  // Rasterised pixels, asked for at `width`, made into a finished picture: the renderers' layout,
  // opacity, captions.
  Pixels finish(const engine::SpriteInfo& info, int frame, platform::sdl::SurfacePtr picture,
                int width);
  // The same, for pixels already in the renderers' layout whose opacity is known.
  Pixels letter(const engine::SpriteInfo& info, int frame, platform::sdl::SurfacePtr picture,
                int width, bool opaque);

  std::filesystem::path file_of(const engine::SpriteInfo& info, int frame) const;
  // Logs `text` the first time something goes wrong with `file`.
  void report(const std::filesystem::path& file, const std::string& text);

 private:
  platform::sdl::SurfacePtr rasterise(const std::filesystem::path& file, int width, int height);

  std::filesystem::path sprite_dir_;
  platform::sdl::CaptionBaker& captions_;
  platform::Log& log_;
  std::unordered_set<std::string> reported_;  // files already logged
};

}  // namespace app::paint
