#pragma once

#include <SDL.h>

#include <vector>

#include "app/paint/linear_stretch.hpp"
#include "app/paint/picture_pieces.hpp"
#include "app/paint/pixel_loops.hpp"
#include "app/paint/scaled_copy.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// A rasterised picture as a renderer keeps it. Only the visible part is kept. For the software
// renderer, which blends every pixel it copies, the part is also cut in pieces: the solid ones
// are copied without blending, which costs it half as much.
struct StoredPicture {
  platform::sdl::TexturePtr texture;  // the visible part; null when the picture shows nothing
  bool opaque = false;                // no see-through pixel: may be copied without blending
  int width = 0, height = 0;          // the whole picture
  SDL_Rect part{};                    // where the texture sits in it
  std::vector<Piece> pieces;          // of the part, in its coordinates; empty: copied whole
  // The part's own pixels inside the software renderer's texture, for the game's pixel loops
  // (see pixel_loops); null where they are not to be had.
  ConstPixelRows pixels;
  std::vector<RowSpan> spans;  // of the pixels' rows, where they are kept
  // The part scaled for the software renderer, kept while the picture is shown scaled: a
  // painter's cache that goes with the picture, so it never outlives it.
  mutable ScaledCopy scaled;
};

// `cut` asks for the pieces and the pixels, worth it on the software renderer only. Null texture
// when the renderer cannot make one.
StoredPicture store_picture(SDL_Renderer* renderer, SDL_Surface& picture, bool opaque, bool cut);

// `of` mirrored (SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL or both), stored the same way: the
// software renderer mirrors through a scratch picture each time it copies. Made from the
// texture through a target of `renderer`, so it needs no rasterising; empty when that fails.
StoredPicture mirror_picture(SDL_Renderer* renderer, const StoredPicture& of, int flip, bool cut);

// Whether `renderer` draws in software.
bool draws_in_software(SDL_Renderer* renderer);

}  // namespace app::paint
