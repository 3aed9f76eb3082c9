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

// Pieces that cover every pixel of a 32-bit picture that is not fully transparent, each once,
// cut in bands of `band` rows. Empty for a picture that shows nothing.
std::vector<Piece> cut_into_pieces(SDL_Surface& picture, int band);

}  // namespace app::paint
