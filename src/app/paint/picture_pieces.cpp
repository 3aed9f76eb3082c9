#include "app/paint/picture_pieces.hpp"

#include <algorithm>
#include <cstddef>

namespace app::paint {

namespace {

// What one column of a band holds, over all the band's rows.
enum class Column : unsigned char { kClear, kSolid, kMixed };

bool solid_run_pays(const CutCosts& c, int length, int rows) {
  // Cut out of a blended stretch, it costs its own copy and one more for the split.
  return (c.blended - c.copied) * length * rows > 2 * c.copy + c.copied_row * rows;
}

bool clear_run_pays(const CutCosts& c, int length, int rows) {
  return c.clear_blended * length * rows > c.copy;
}

}  // namespace

std::vector<Piece> cut_into_pieces(SDL_Surface& picture, int band, const CutCosts& costs) {
  std::vector<Piece> pieces;
  const SDL_PixelFormat& format = *picture.format;
  if (format.BytesPerPixel != 4 || !format.Amask) {
    if (picture.w > 0 && picture.h > 0) pieces.push_back({{0, 0, picture.w, picture.h}, true});
    return pieces;
  }
  band = std::max(1, band);
  SDL_LockSurface(&picture);
  const auto alpha = [&](int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                      static_cast<ptrdiff_t>(y) * picture.pitch);
    return row[x] & format.Amask;
  };
  std::vector<Column> columns(static_cast<size_t>(picture.w));
  for (int top = 0; top < picture.h; top += band) {
    const int rows = std::min(band, picture.h - top);
    for (int x = 0; x < picture.w; ++x) {
      bool any = false, all = true;
      for (int y = top; y < top + rows; ++y) {
        const Uint32 a = alpha(x, y);
        any = any || a != 0;
        all = all && a == format.Amask;
      }
      columns[static_cast<size_t>(x)] = all   ? Column::kSolid
                                        : any ? Column::kMixed
                                              : Column::kClear;
    }
    // Runs of one kind of column, then the blended stretches between the solid runs that pay,
    // split where a clear run is wide enough to be worth a copy of its own.
    const auto run_end = [&](int x) {
      const Column kind = columns[static_cast<size_t>(x)];
      while (x < picture.w && columns[static_cast<size_t>(x)] == kind) ++x;
      return x;
    };
    int blended_from = -1;  // start of the open blended stretch
    int blended_to = -1;    // end of its last column that shows
    const auto close_blended = [&] {
      if (blended_from < 0) return;
      // Only the rows of the stretch that show.
      int first = top + rows, last = top - 1;
      for (int y = top; y < top + rows; ++y) {
        for (int x = blended_from; x < blended_to; ++x) {
          if (alpha(x, y)) {
            first = std::min(first, y);
            last = y;
            break;
          }
        }
      }
      if (last >= first)
        pieces.push_back(
            {{blended_from, first, blended_to - blended_from, last - first + 1}, false});
      blended_from = -1;
    };
    for (int x = 0; x < picture.w;) {
      const Column kind = columns[static_cast<size_t>(x)];
      const int end = run_end(x);
      if (kind == Column::kSolid && solid_run_pays(costs, end - x, rows)) {
        close_blended();
        pieces.push_back({{x, top, end - x, rows}, true});
      } else if (kind == Column::kClear) {
        if (blended_from >= 0 && (end == picture.w || clear_run_pays(costs, end - x, rows)))
          close_blended();
      } else {
        if (blended_from < 0) blended_from = x;
        blended_to = end;
      }
      x = end;
    }
    close_blended();
  }
  SDL_UnlockSurface(&picture);
  // A solid piece right under one of the same columns becomes one taller piece.
  std::vector<Piece> merged;
  for (const Piece& piece : pieces) {
    if (piece.solid) {
      const auto above = std::find_if(merged.rbegin(), merged.rend(), [&](const Piece& p) {
        return p.solid && p.rect.x == piece.rect.x && p.rect.w == piece.rect.w &&
               p.rect.y + p.rect.h == piece.rect.y;
      });
      if (above != merged.rend()) {
        above->rect.h += piece.rect.h;
        continue;
      }
    }
    merged.push_back(piece);
  }
  return merged;
}

}  // namespace app::paint
