#include "platform/sdl/screenshot.hpp"

#include <SDL_image.h>

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

std::optional<std::string> save_png(SDL_Renderer* renderer, int width, int height,
                                    const std::filesystem::path& file) {
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixels) return std::string("cannot hold the picture: ") + SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                           pixels->pitch) != 0) {
    return std::string("cannot read the picture back: ") + SDL_GetError();
  }
  if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
    return "cannot write " + file.string() + ": " + IMG_GetError();
  }
  return std::nullopt;
}

}  // namespace platform::sdl
