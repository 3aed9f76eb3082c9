/*
 * Finds the rectangle of a picture that shows anything, and works out where that rectangle goes
 * when the whole picture is drawn scaled, mirrored and turned. visible_part scans each row's alpha
 * from both ends and keeps the extremes; its result, in picture pixels, is the kind of `part` that
 * place_part turns into output coordinates.
 */
#include "app/paint/picture_part.hpp"

#include <algorithm>
#include <cstddef>

namespace app::paint {

SDL_Rect visible_part(SDL_Surface& picture) {
  const SDL_PixelFormat& format = *picture.format;
  // Without alpha in 32-bit pixels there is nothing to trim by, so the whole picture counts as
  // visible.
  if (format.BytesPerPixel != 4 || !format.Amask) return {0, 0, picture.w, picture.h};
  SDL_LockSurface(&picture);
  int left = picture.w, right = -1, top = picture.h, bottom = -1;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                      static_cast<ptrdiff_t>(y) * picture.pitch);
    int x = 0;
    while (x < picture.w && !(row[x] & format.Amask)) ++x;
    if (x == picture.w) continue;
    // The scan back needs no bound: it stops at x at the latest, which is known to show.
    int last = picture.w - 1;
    while (!(row[last] & format.Amask)) --last;
    left = std::min(left, x);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  SDL_UnlockSurface(&picture);
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

PartPlacement place_part(const SDL_FRect& whole, const SDL_FPoint& centre, int width, int height,
                         const SDL_Rect& part, bool flip_x, bool flip_y) {
  // Output pixels per picture pixel.
  const double kx = static_cast<double>(whole.w) / std::max(1, width);
  const double ky = static_cast<double>(whole.h) / std::max(1, height);
  // Mirrored, the part sits as far from the far edge as it sat from the near one.
  const int px = flip_x ? width - part.x - part.w : part.x;
  const int py = flip_y ? height - part.y - part.h : part.y;
  // A picture 100 wide drawn 200 wide puts a part at x 10, 30 wide, 20 to the right; mirrored, px
  // is 100 - 10 - 30 = 60 and the part goes 120 to the right.
  const double dx = px * kx;
  const double dy = py * ky;
  // The centre moves back by as much as the corner moves forward, so the turning point stays put
  // on the output.
  return {{static_cast<float>(whole.x + dx), static_cast<float>(whole.y + dy),
           static_cast<float>(part.w * kx), static_cast<float>(part.h * ky)},
          {static_cast<float>(centre.x - dx), static_cast<float>(centre.y - dy)}};
}

}  // namespace app::paint
