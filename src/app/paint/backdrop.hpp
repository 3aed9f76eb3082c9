#pragma once

#include <SDL.h>

#include "app/paint/pixel_loops.hpp"

namespace app::paint {

// A part of the output whose kept background has still to go back. The first picture painted
// over it may blend straight onto these rows and so write each of its pixels once, where a put
// back first and a blend after would read and write the part twice.
struct Backdrop {
  ConstPixelRows rows;  // the background, laid out as the output
  SDL_Rect part{};      // within the output

  // Puts back the part, except `inside` (where the caller writes every pixel itself).
  void put_back_around(PixelRows out, const SDL_Rect& inside = {}) const;
  // Whether `rect` lies wholly within the part.
  bool holds(const SDL_Rect& rect) const;
};

}  // namespace app::paint
