#pragma once

#include <SDL.h>

#include <vector>

#include "app/paint/pixel_loops.hpp"

namespace app::paint {

// SDL's smooth (linear) stretch of a picture of at least 2 x 2 pixels to another size, row by
// row, so that a part of the result can be made without the rest. The same fixed point, edges
// and rounding as SDL 2.26's SSE2 stretch on x86-64 (which keeps the vertical step's fraction);
// elsewhere the same sums in plain code.
class LinearStretch {
 public:
  LinearStretch(int from_w, int from_h, int to_w, int to_h);

  // Columns [x, x + count) of row y of the stretched `picture` into `out`.
  void row(ConstPixelRows picture, int y, int x, int count, Uint32* out);

 private:
  // Where an output column or row samples: the first of two source pixels and the weight of
  // the second, in 128ths.
  struct Sample {
    int index;
    int weight;
    int weights = 0;  // the first's weight in the low 16 bits, the second's in the high
  };
  static std::vector<Sample> samples(int from, int to, bool rows);

  int from_w_;
  std::vector<Sample> columns_, rows_;
  std::vector<Uint16> mixed_;  // one source row pair mixed, four channels a pixel
};

// Stretches `picture` (from_w x from_h) to to_w x to_h and blends the `part` of the result (in
// its own coordinates) with `tint` onto `out`, whose first pixel is where the part's goes: the
// pixels of SDL's stretch into a picture of that size, then its copy blended.
void stretch_blend(ConstPixelRows picture, int from_w, int from_h, int to_w, int to_h,
                   const SDL_Rect& part, PixelRows out, Tint tint);

}  // namespace app::paint
