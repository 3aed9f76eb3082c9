#include "platform/sdl/placeholder.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::sdl {

SurfacePtr make_placeholder(int width, int height, double scale) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  const Uint32 fill = SDL_MapRGBA(surface->format, 255, 0, 255, 80);
  const Uint32 ink = SDL_MapRGBA(surface->format, 255, 0, 255, 230);
  SDL_FillRect(surface.get(), nullptr, fill);
  // A small scale such as 0.2 would round to no thickness at all, hence the floor of 1.
  const int line = std::max(1, static_cast<int>(std::lround(2 * scale)));
  const SDL_Rect edges[] = {{0, 0, width, line},
                            {0, height - line, width, line},
                            {0, 0, line, height},
                            {width - line, 0, line, height}};
  for (const auto& r : edges) SDL_FillRect(surface.get(), &r, ink);
  SDL_LockSurface(surface.get());
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<ptrdiff_t>(y) * surface->pitch);
    // Height 51 and width 101 put row 25 at 25 * 100 / 50 = 50, the middle. A single row would
    // divide by zero.
    const int across = height > 1 ? y * (width - 1) / (height - 1) : 0;
    for (int x = std::max(0, across - line / 2); x <= std::min(width - 1, across + line / 2); ++x) {
      row[x] = ink;
      // The second diagonal is the first mirrored, so the clamped x keeps both inside the row.
      row[width - 1 - x] = ink;
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

}  // namespace platform::sdl
