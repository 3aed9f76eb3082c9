#pragma once

#include <SDL.h>

#include <optional>

#include "app/paint/pixel_loops.hpp"

namespace app::paint {

// The software renderer's output as pixels the game's own loops can paint: the window's surface,
// with everything queued before drawn, and the rectangle the renderer draws within (its clip).
struct PixelTarget {
  PixelRows pixels;
  SDL_Rect clip{};

  // Where `at` (w x h, the place of a copy's first pixel in whole pixels) shows within the clip,
  // in output pixels; empty when nowhere.
  SDL_Rect shown(const SDL_Rect& at) const;
};

// None where the loops cannot stand in for the renderer: it draws into a texture, scales its
// output or moves its view, or the window's pixels are not 32-bit RGB.
std::optional<PixelTarget> pixel_target(SDL_Renderer* renderer);

}  // namespace app::paint
