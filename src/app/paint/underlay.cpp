/*
 * Keeps a copy of the output's pixels together with what they depend on: the background's draw,
 * the letterbox and the output size. holds() tells whether the copy still fits, keep() replaces
 * it, and backdrop() lends a part of it. With of_ empty nothing counts as kept, whatever pixels_
 * still contains.
 */
#include "app/paint/underlay.hpp"

#include <cstddef>
#include <cstring>

namespace app::paint {

bool Underlay::holds(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
                     int width, int height) const {
  return of_ && *of_ == background && box_ == box && width_ == width && height_ == height;
}

void Underlay::keep(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
                    const PixelTarget& output, int width, int height) {
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Copied row by row because the output's rows may lie further apart than the width; here they
    // are packed.
    std::memcpy(pixels_.data() + static_cast<ptrdiff_t>(y) * width, output.pixels.row(y),
                static_cast<size_t>(width) * sizeof(Uint32));
  }
  of_ = background;
  box_ = box;
}

std::optional<Backdrop> Underlay::backdrop(const SDL_Rect& part) const {
  // Points into pixels_ without copying, so it must be used before the next keep().
  Backdrop out{{pixels_.data(), width_}, {}};
  const SDL_Rect all{0, 0, width_, height_};
  if (!of_ || !SDL_IntersectRect(&part, &all, &out.part)) return std::nullopt;
  return out;
}

}  // namespace app::paint
