#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// A picture's texture scaled to one size in whole pixels, kept for the software renderer: it
// scales a blended or tinted copy through a scratch picture that it makes, fills and frees on
// every copy, where this one is made once for the size and refilled only when the size changes.
struct ScaledCopy {
  platform::sdl::TexturePtr texture;  // room for the largest size asked for so far
  int room_w = 0, room_h = 0;
  int w = 0, h = 0;  // the size it holds now; 0: none
};

// Copies `source` scaled into `to` with the source's colour, alpha and blend, as the software
// renderer would (the same stretch into whole pixels, then the same blend), through `kept`.
// False, with nothing drawn, where it cannot (then the caller copies it itself): a renderer
// that scales its output, a picture sampled by nearest texel, no target textures.
bool copy_scaled(SDL_Renderer* renderer, SDL_Texture* source, const SDL_FRect& to,
                 ScaledCopy& kept);

}  // namespace app::paint
