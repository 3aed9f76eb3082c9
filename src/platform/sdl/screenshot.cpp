#include "platform/sdl/screenshot.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

namespace {
// The PNG writer does not look at what its writes return, so a full disk would give an empty
// file and no error: the picture is made in memory, and written out with every write checked.
std::optional<std::string> write_file(const std::filesystem::path& file, const Uint8* bytes,
                                      size_t size) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  const bool written = std::fwrite(bytes, 1, size, out) == size && std::fflush(out) == 0;
  const int error = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    return "cannot write " + file.string() + ": " + std::strerror(written ? errno : error);
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> save_png(SDL_Renderer* renderer, int width, int height,
                                    const std::filesystem::path& file) {
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixels) return std::string("cannot hold the picture: ") + SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                           pixels->pitch) != 0) {
    return std::string("cannot read the picture back: ") + SDL_GetError();
  }
  // Even a picture that does not compress at all fits, with its rows' filter bytes and headers.
  const size_t raw = static_cast<size_t>(pixels->pitch) * static_cast<size_t>(height);
  std::vector<Uint8> png(raw + raw / 8 + 4096);
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  if (!memory) return std::string("cannot hold the picture: ") + SDL_GetError();
  const int saved = IMG_SavePNG_RW(pixels.get(), memory, 0);
  const Sint64 size = SDL_RWtell(memory);
  SDL_RWclose(memory);
  if (saved != 0 || size <= 0 || static_cast<size_t>(size) >= png.size()) {
    return "cannot make the picture for " + file.string() + ": " + IMG_GetError();
  }
  return write_file(file, png.data(), static_cast<size_t>(size));
}

}  // namespace platform::sdl
