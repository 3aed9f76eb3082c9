/*
 * Decides whether the window's surface can be painted directly, and if so hands out its pixels and
 * the rectangle to stay within. The result is a snapshot that borrows the surface's memory: later
 * changes of view or clip do not reach it. Callers cut each place down with shown before they
 * write.
 */
#include "app/paint/pixel_target.hpp"

namespace app::paint {

SDL_Rect PixelTarget::shown(const SDL_Rect& at) const {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&at, &clip, &out)) return {};
  return out;
}

std::optional<PixelTarget> pixel_target(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer)) return std::nullopt;
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  // With the view at 0, 0 the clip rectangle, which SDL gives relative to the view, needs no
  // shifting below.
  if (scale_x != 1 || scale_y != 1 || view.x != 0 || view.y != 0) return std::nullopt;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  // The renderer draws what it has queued into the very surface the window shows.
  if (!window || SDL_RenderFlush(renderer) != 0) return std::nullopt;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4 ||
      (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
       surface->format->format != SDL_PIXELFORMAT_ARGB8888)) {
    return std::nullopt;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w != surface->w || h != surface->h)
    return std::nullopt;
  PixelTarget target;
  // SDL counts the pitch in bytes and PixelRows in pixels: 3200 bytes make 800.
  target.pixels = {static_cast<Uint32*>(surface->pixels), surface->pitch / 4};
  const SDL_Rect whole{0, 0, w, h};
  SDL_Rect bounds{};
  SDL_IntersectRect(&whole, &view, &bounds);
  target.clip = bounds;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    // A clip wholly outside the bounds leaves an empty rectangle, so shown finds nothing to paint.
    if (!SDL_IntersectRect(&clip, &bounds, &target.clip)) target.clip = {};
  }
  return target;
}

}  // namespace app::paint
