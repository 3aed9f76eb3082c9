#pragma once

#include <SDL.h>

#include <optional>

#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// The window's own pixels where the software renderer paints them, flushed and ready to be
// written; null where it paints elsewhere (a target texture, a scaled or moved view).
SDL_Surface* painted_surface(SDL_Renderer* renderer);

// A scene's opaque background as it was painted, kept in the window's own pixel format: put back
// under a part of the frame painted again, it is a copy of rows, where the picture's own copy
// converts every pixel.
class Underlay {
 public:
  // Whether it holds `background` as painted into `box` of `surface`.
  bool holds(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
             const SDL_Surface& surface) const;
  // Keeps what `surface` shows, `background` alone just painted into `box`.
  void keep(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
            SDL_Surface& surface);
  // Puts `part` of it back into `surface`.
  void put_back(const SDL_Rect& part, SDL_Surface& surface) const;
  void forget() { of_.reset(); }

 private:
  platform::sdl::SurfacePtr pixels_;
  std::optional<engine::SpriteDraw> of_;
  platform::sdl::Letterbox box_;
};

}  // namespace app::paint
