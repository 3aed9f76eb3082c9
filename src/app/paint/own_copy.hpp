#pragma once

#include <SDL.h>

#include "app/paint/backdrop.hpp"
#include "app/paint/pixel_loops.hpp"
#include "app/paint/stored_picture.hpp"

namespace app::paint {

// Copies of stored pictures painted by the game's own pixel loops onto the software renderer's
// output, where SDL's generic blits are slow: the same pixels as the renderer's copy, clipped
// alike. Each is false, with nothing drawn, where the loops cannot stand in (no pixels kept, an
// output they cannot paint); the caller then copies through the renderer.

// `picture` blended into `to` (as SDL_RenderCopyF places it) with `tint`: pixel for pixel where
// `to` has the size of its part in whole pixels, else stretched smoothly to that size first, as
// the renderer stretches a copy into a picture of its own (see ScaledCopy). With a `backdrop`
// it paints as if that were put back first, and puts it all back; false where it cannot (with
// nothing drawn or put back).
bool copy_own(SDL_Renderer* renderer, const StoredPicture& picture, const SDL_FRect& to, Tint tint,
              const Backdrop* backdrop = nullptr);

// The pieces of `picture`, whose whole is at `whole`, unscaled, all blended: the loop copies the
// opaque pixels of a solid piece faster than the renderer's copy without blending does.
bool blend_pieces_own(SDL_Renderer* renderer, const StoredPicture& picture, const SDL_FRect& whole);

}  // namespace app::paint
