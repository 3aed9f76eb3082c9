#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/letterbox.hpp"

namespace app::paint {

// Where on the output painting `now` into `box` can give other pixels than painting `shown` there
// gave: a few rectangles within the scene, none when the two paint the same.
//
// Whatever one of the lists paints and the other does not, in the same order, is damage, where
// it was and where it is. Outside the damage every pixel is covered by the same draws in the same
// order, so it keeps its colour. Inside, the frame is painted again clipped to each rectangle;
// a copy clipped that way paints exactly its pixels of the whole copy only when it copies pixel
// for pixel, so a scaled, turned or added draw that the damage cuts through widens it to the
// whole draw. A renderer that clips every draw as it rasterises it (GL's scissor) paints exactly
// the part of any draw: with `clips_exactly` nothing is widened.
std::vector<SDL_Rect> frame_damage(const engine::DrawList& shown, const engine::DrawList& now,
                                   const platform::sdl::Letterbox& box,
                                   const engine::SpriteCatalogue& sprites,
                                   bool clips_exactly = false);

// The draws of `list` that can paint within `part` of the output, in their order; the overlay's
// whole, as its dim covers the scene.
engine::DrawList touching(const engine::DrawList& list, const SDL_Rect& part,
                          const platform::sdl::Letterbox& box,
                          const engine::SpriteCatalogue& sprites);

// The scene's rectangle in output pixels, as the painter clips to it.
SDL_Rect scene_rect(const platform::sdl::Letterbox& box);

// The few rectangles, none overlapping much, that cover `rects`; `count_at_most` of them.
std::vector<SDL_Rect> merge_rects(const std::vector<SDL_Rect>& rects, size_t count_at_most);

}  // namespace app::paint
