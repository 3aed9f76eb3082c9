#pragma once

#include <SDL.h>

namespace app::paint {

// The software renderer blends every pixel of what it copies, fully transparent ones included, so
// a picture keeps only the rectangle that shows something and is drawn at that part's place.

// The smallest rectangle holding every pixel of a 32-bit picture that is not fully transparent;
// empty (zero size) when there is none.
SDL_Rect visible_part(SDL_Surface& picture);

struct PartPlacement {
  SDL_FRect to;       // where the part goes
  SDL_FPoint centre;  // the whole picture's turning centre, relative to `to`
};

// Where `part` of a width x height picture goes when the whole picture is drawn into `whole`,
// mirrored as asked (a mirrored picture is flipped within its rectangle) and turned about
// `centre` (relative to `whole`), so that every pixel lands where the whole picture puts it.
PartPlacement place_part(const SDL_FRect& whole, const SDL_FPoint& centre, int width, int height,
                         const SDL_Rect& part, bool flip_x, bool flip_y);

}  // namespace app::paint
