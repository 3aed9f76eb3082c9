#pragma once

#include <SDL.h>

#include <vector>

namespace app::paint {

// The parts of `area` that none of `covers` covers, as rectangles that do not overlap: where a
// picture under opaque ones still shows. Bands of equal width are joined.
std::vector<SDL_Rect> uncovered(const SDL_Rect& area, const std::vector<SDL_Rect>& covers);

}  // namespace app::paint
