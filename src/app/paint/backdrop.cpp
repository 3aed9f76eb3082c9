/*
 * Copies kept background rows back to the output, leaving out a rectangle the caller will paint,
 * and tells whether a rectangle fits within the part.
 */
#include "app/paint/backdrop.hpp"

#include <algorithm>
#include <cstring>

namespace app::paint {

namespace {

void copy_rows(ConstPixelRows from, PixelRows out, int x, int y, int w, int h) {
  // A hole touching the part's side leaves a strip of no width.
  if (w <= 0) return;
  // The C library's copy of rows is faster than SDL's own.
  for (int row = y; row < y + h; ++row)
    std::memcpy(out.row(row) + x, from.row(row) + x, static_cast<size_t>(w) * sizeof(Uint32));
}

}  // namespace

void Backdrop::put_back_around(PixelRows out, const SDL_Rect& inside) const {
  SDL_Rect hole{};
  if (!SDL_IntersectRect(&part, &inside, &hole)) {
    copy_rows(rows, out, part.x, part.y, part.w, part.h);
    return;
  }
  // Four strips go around the hole: above, left, right, below. With a part 100 wide from x 0 and a
  // hole 40 wide at 30, the side strips are 30 wide each.
  copy_rows(rows, out, part.x, part.y, part.w, hole.y - part.y);
  copy_rows(rows, out, part.x, hole.y, hole.x - part.x, hole.h);
  copy_rows(rows, out, hole.x + hole.w, hole.y, part.x + part.w - hole.x - hole.w, hole.h);
  copy_rows(rows, out, part.x, hole.y + hole.h, part.w, part.y + part.h - hole.y - hole.h);
}

bool Backdrop::holds(const SDL_Rect& rect) const {
  SDL_Rect both{};
  // An empty rectangle intersects nothing, so it is never held.
  return SDL_IntersectRect(&part, &rect, &both) && SDL_RectEquals(&both, &rect);
}

}  // namespace app::paint
