#include "app/paint/underlay.hpp"

#include <cstddef>
#include <cstring>

namespace app::paint {

SDL_Surface* painted_surface(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer)) return nullptr;
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (scale_x != 1 || scale_y != 1 || view.x != 0 || view.y != 0 || !window) return nullptr;
  // What is queued goes into those pixels first.
  if (SDL_RenderFlush(renderer) != 0) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  int w = 0, h = 0;
  if (!surface || SDL_MUSTLOCK(surface) || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 ||
      w != surface->w || h != surface->h) {
    return nullptr;
  }
  return surface;
}

bool Underlay::holds(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
                     const SDL_Surface& surface) const {
  return of_ && *of_ == background && box_ == box && pixels_ && pixels_->w == surface.w &&
         pixels_->h == surface.h && pixels_->format->format == surface.format->format;
}

void Underlay::keep(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
                    SDL_Surface& surface) {
  of_.reset();
  if (!pixels_ || pixels_->w != surface.w || pixels_->h != surface.h ||
      pixels_->format->format != surface.format->format) {
    pixels_.reset(SDL_CreateRGBSurfaceWithFormat(
        0, surface.w, surface.h, surface.format->BitsPerPixel, surface.format->format));
    if (!pixels_) return;
    SDL_SetSurfaceBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_Rect all{0, 0, surface.w, surface.h};
  if (SDL_LowerBlit(&surface, &all, pixels_.get(), &all) != 0) return;
  of_ = background;
  box_ = box;
}

void Underlay::put_back(const SDL_Rect& part, SDL_Surface& surface) const {
  SDL_Rect rows = part;
  const SDL_Rect all{0, 0, surface.w, surface.h};
  if (!SDL_IntersectRect(&rows, &all, &rows)) return;
  // The same format, so a copy of rows; the C library's copy is faster than SDL's own.
  const int bytes = surface.format->BytesPerPixel;
  const auto* from = static_cast<const Uint8*>(pixels_->pixels);
  auto* to = static_cast<Uint8*>(surface.pixels);
  for (int y = rows.y; y < rows.y + rows.h; ++y) {
    std::memcpy(to + static_cast<ptrdiff_t>(y) * surface.pitch + rows.x * bytes,
                from + static_cast<ptrdiff_t>(y) * pixels_->pitch + rows.x * bytes,
                static_cast<size_t>(rows.w) * static_cast<size_t>(bytes));
  }
}

}  // namespace app::paint
