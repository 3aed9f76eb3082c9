/*
 * Makes the pixels of a sprite's frame: the SVG is rasterised at the size asked for, or replaced
 * by a placeholder box, converted to the renderers' layout, checked for opacity and then lettered.
 * make runs that whole path; size_of, file_of and letter also serve PictureInBands, which
 * rasterises by itself and joins in again at the lettering. The files already reported are
 * remembered across calls.
 */
#include "app/paint/picture_maker.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "platform/sdl/placeholder.hpp"

namespace app::paint {

namespace {
// Backgrounds cover the whole scene; copying them without blending is much cheaper in software.
bool opaque(SDL_Surface& picture) {
  const SDL_PixelFormat& format = *picture.format;
  // A format without alpha bits cannot hold a transparent pixel. Otherwise the scan stops at the
  // first pixel that is not fully opaque, so only solid pictures are read to the end.
  if (!format.Amask) return true;
  SDL_LockSurface(&picture);
  bool solid = true;
  for (int y = 0; y < picture.h && solid; ++y) {
    const auto* row =
        static_cast<const Uint8*>(picture.pixels) + static_cast<ptrdiff_t>(y) * picture.pitch;
    for (int x = 0; x < picture.w && solid; ++x) {
      Uint32 pixel = 0;
      // Copying BytesPerPixel bytes suits formats of any pixel size and needs no aligned row.
      std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * format.BytesPerPixel,
                  format.BytesPerPixel);
      solid = (pixel & format.Amask) == format.Amask;
    }
  }
  SDL_UnlockSurface(&picture);
  return solid;
}
}  // namespace

PictureMaker::PictureMaker(std::filesystem::path sprite_dir, platform::sdl::CaptionBaker& captions,
                           platform::Log& log)
    : sprite_dir_(std::move(sprite_dir)), captions_(captions), log_(log) {}

// The longest side is capped at max_side, where 0 or less means no cap: 300 by 200 at scale 3 with
// max_side 600 gets scale min(3, 600 / 300) = 2, so 600 by 400. Neither side falls below one
// pixel, and the 1 in the maximum keeps the division from zero.
SDL_Point PictureMaker::size_of(const engine::SpriteInfo& info, double scale, int max_side) const {
  const int longest = std::max({1, info.width, info.height});
  if (max_side > 0) scale = std::min(scale, static_cast<double>(max_side) / longest);
  return {std::max(1, static_cast<int>(std::lround(info.width * scale))),
          std::max(1, static_cast<int>(std::lround(info.height * scale)))};
}

PictureMaker::Pixels PictureMaker::make(const engine::SpriteInfo& info, int frame, double scale,
                                        int max_side) {
  const SDL_Point size = size_of(info, scale, max_side);
  platform::sdl::SurfacePtr picture = rasterise(file_of(info, frame), size.x, size.y);
  if (!picture) {
    // size_of caps only its own copy of the scale, so the same cap is repeated here to give the
    // placeholder the scale that matches its size.
    const int longest = std::max({1, info.width, info.height});
    if (max_side > 0) scale = std::min(scale, static_cast<double>(max_side) / longest);
    picture = platform::sdl::make_placeholder(size.x, size.y, scale);
  }
  return finish(info, frame, std::move(picture), size.x);
}

PictureMaker::Pixels PictureMaker::finish(const engine::SpriteInfo& info, int frame,
                                          platform::sdl::SurfacePtr picture, int width) {
  // The renderers' own layout (the SVG reader gives another): drawing then needs no conversion.
  if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!picture) return {};
  // Before the lettering, whose blending can leave an opaque pixel a shade short of solid.
  const bool solid = opaque(*picture);
  return letter(info, frame, std::move(picture), width, solid);
}

PictureMaker::Pixels PictureMaker::letter(const engine::SpriteInfo& info, int frame,
                                          platform::sdl::SurfacePtr picture, int width,
                                          bool opaque) {
  if (!picture) return {};
  Pixels pixels;
  pixels.opaque = opaque;
  // The lettering's scale is output pixels per sprite unit: a sprite 200 wide made 400 wide is
  // lettered at 2.
  captions_.bake(info.name, frame, *picture, static_cast<double>(width) / std::max(1, info.width));
  pixels.surface = std::move(picture);
  return pixels;
}

std::filesystem::path PictureMaker::file_of(const engine::SpriteInfo& info, int frame) const {
  // Frame 2 of a sprite is the file 2.svg in the directory named after the sprite.
  return sprite_dir_ / info.name / (std::to_string(frame) + ".svg");
}

platform::sdl::SurfacePtr PictureMaker::rasterise(const std::filesystem::path& file, int width,
                                                  int height) {
  std::error_code ec;
  // With an error code, a failing lookup throws nothing and counts as a missing file.
  if (!std::filesystem::is_regular_file(file, ec)) {
    report(file, "missing picture " + file.string() + ": drawn as a placeholder box");
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!source) {
    report(file, "cannot open picture " + file.string() + " (" + SDL_GetError() +
                     "): drawn as a placeholder box");
    return nullptr;
  }
  // The loader leaves the stream open, so it is closed here whether or not loading worked.
  platform::sdl::SurfacePtr picture(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  if (!picture || picture->w <= 0 || picture->h <= 0) {
    report(file, "cannot read picture " + file.string() + " (" + IMG_GetError() +
                     "): drawn as a placeholder box");
    return nullptr;
  }
  return picture;
}

void PictureMaker::report(const std::filesystem::path& file, const std::string& text) {
  // insert tells whether the path is new, so a file asked for again, at another size for instance,
  // is logged once per maker.
  if (reported_.insert(file.string()).second) log_.line(text);
}

}  // namespace app::paint
