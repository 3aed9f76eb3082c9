#pragma once

#include <SDL.h>

#include <vector>

namespace app::paint {

// A picture cut into rectangles for the software renderer, which blends every pixel it copies:
// solid pieces (every pixel opaque) can be copied as they are, the rest blended, and fully
// transparent stretches are left out.
struct Piece {
  SDL_Rect rect;
  bool solid = false;
};

// What painting the pieces costs, in tenths of a nanosecond, measured: a copy, a pixel blended
// (opaque or see-through; a clear one costs less), a pixel and a row copied without blending.
struct CutCosts {
  int copy, blended, clear_blended, copied, copied_row;
};
// The software renderer's own blits.
inline constexpr CutCosts kRendererCosts{600, 10, 7, 5, 30};
// The game's own blend loop (see pixel_loops), which copies an opaque pixel faster than the
// renderer's copy without blending: then no solid stretch pays for a piece of its own.
inline constexpr CutCosts kOwnLoopCosts{600, 4, 2, 5, 30};

// Pieces that cover every pixel of a 32-bit picture that is not fully transparent, each once,
// cut in bands of `band` rows. Empty for a picture that shows nothing.
std::vector<Piece> cut_into_pieces(SDL_Surface& picture, int band,
                                   const CutCosts& costs = kRendererCosts);

}  // namespace app::paint
