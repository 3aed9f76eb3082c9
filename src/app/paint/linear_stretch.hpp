#pragma once

#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "app/paint/pixel_loops.hpp"

namespace app::paint {

// SDL's smooth (linear) stretch of a picture of at least 2 x 2 pixels to another size, row by
// row, so that a part of the result can be made without the rest. The same fixed point, edges
// and rounding as SDL 2.26's SSE2 stretch on x86-64 (which keeps the vertical step's fraction);
// elsewhere the same sums in plain code.
// The columns of a picture's row that are not clear, [first, last]; none when last < first.
struct RowSpan {
  int first = 0, last = -1;
};
std::vector<RowSpan> shown_spans(ConstPixelRows picture, int w, int h);

class LinearStretch {
 public:
  LinearStretch(int from_w, int from_h, int to_w, int to_h);

  // Columns [x, x + count) of row y of the stretched `picture` into `out`.
  void row(ConstPixelRows picture, int y, int x, int count, Uint32* out);
  // The output columns of row y that sample a source pixel of `spans` (one a source row): a
  // stretched pixel that samples only clear ones is clear. Empty when none does.
  std::pair<int, int> shown_columns(int y, const std::vector<RowSpan>& spans) const;

 private:
  // Where an output column or row samples: the first of two source pixels and the weight of
  // the second, in 128ths.
  struct Sample {
    int index;
    int weight;
  };
  static std::vector<Sample> samples(int from, int to, bool rows);
  // A column's two weights side by side in each of four 32-bit lanes, as its pixels' pairs
  // of channels are laid out for the multiply.
  struct alignas(16) Weights {
    Sint32 lanes[4];
  };

  int from_w_;
  std::vector<Sample> columns_, rows_;
  std::vector<Weights> weights_;
  std::vector<ptrdiff_t> offsets_;  // of each column's first pixel in mixed_
  std::vector<Uint16> mixed_;       // one source row pair mixed, four channels a pixel
};

// Stretches `picture` (from_w x from_h) to to_w x to_h and blends the `part` of the result (in
// its own coordinates) with `tint` onto `out`, whose first pixel is where the part's goes: the
// pixels of SDL's stretch into a picture of that size, then its copy blended. `spans`, the
// picture's shown_spans (or none), spare the clear stretches. With `under` (laid out as `out`),
// the part is blended over its pixels instead, and every pixel of `out` is written.
void stretch_blend(ConstPixelRows picture, int from_w, int from_h, int to_w, int to_h,
                   const SDL_Rect& part, PixelRows out, Tint tint,
                   const std::vector<RowSpan>& spans = {}, ConstPixelRows under = {});

}  // namespace app::paint
