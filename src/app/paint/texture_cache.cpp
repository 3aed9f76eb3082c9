#include "app/paint/texture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "platform/sdl/placeholder.hpp"

namespace app::paint {

namespace {
// A picture is redone only when the scale moved by more than this fraction: less than that does
// not show, and a window being dragged would otherwise redo everything on every frame.
constexpr double kScaleTolerance = 0.03;
constexpr int kSettleFrames = 6;

bool near(double a, double b) {
  return std::fabs(a / b - 1) <= kScaleTolerance;
}

// Backgrounds cover the whole scene; copying them without blending is much cheaper in software.
bool opaque(SDL_Surface& picture) {
  const SDL_PixelFormat& format = *picture.format;
  if (!format.Amask) return true;
  SDL_LockSurface(&picture);
  bool solid = true;
  for (int y = 0; y < picture.h && solid; ++y) {
    const auto* row =
        static_cast<const Uint8*>(picture.pixels) + static_cast<ptrdiff_t>(y) * picture.pitch;
    for (int x = 0; x < picture.w && solid; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * format.BytesPerPixel,
                  format.BytesPerPixel);
      solid = (pixel & format.Amask) == format.Amask;
    }
  }
  SDL_UnlockSurface(&picture);
  return solid;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                           std::filesystem::path sprite_dir, platform::sdl::CaptionBaker& captions,
                           platform::Log& log)
    : renderer_(renderer),
      sprites_(sprites),
      sprite_dir_(std::move(sprite_dir)),
      captions_(captions),
      log_(log),
      entries_(sprites.all().size()) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    max_texture_size_ = std::min(info.max_texture_width, info.max_texture_height);
  }
}

void TextureCache::set_scale(double scale) {
  if (scale <= 0) return;
  if (scale_ <= 0) {
    scale_ = scale;
    return;
  }
  if (near(scale, scale_)) {
    pending_frames_ = 0;
    return;
  }
  if (pending_frames_ > 0 && near(scale, pending_scale_)) {
    if (++pending_frames_ >= kSettleFrames) {
      scale_ = scale;
      pending_frames_ = 0;
    }
    return;
  }
  pending_scale_ = scale;
  pending_frames_ = 1;
}

TextureCache::Picture TextureCache::get(engine::SpriteId sprite, int frame) {
  if (sprite < 0 || static_cast<size_t>(sprite) >= entries_.size()) return {};
  const auto& info = sprites_.info(sprite);
  const int frames = std::max(1, info.frames);
  frame = ((frame % frames) + frames) % frames;
  auto& frames_of = entries_[static_cast<size_t>(sprite)];
  if (frames_of.empty()) frames_of.resize(static_cast<size_t>(frames));
  Entry& entry = frames_of[static_cast<size_t>(frame)];
  const double scale = scale_ > 0 ? scale_ : 1;
  // A picture made at another scale is still drawn at the right size; prepare() redoes it
  // between frames. Only a picture never made is made here, inside the frame.
  const bool stale = entry.texture && !near(entry.scale, scale);
  if (entry.scale <= 0 || (!entry.texture && !near(entry.scale, scale)) || (stale && !preparing_)) {
    entry = make(info, frame);
    entry.scale = scale;
    ++made_in_frames_;
  }
  return {entry.texture.get(), entry.opaque};
}

bool TextureCache::prepare(const std::function<bool()>& time_left) {
  const double scale = scale_ > 0 ? scale_ : 1;
  if (prepared_scale_ != scale) {
    prepared_scale_ = scale;
    next_sprite_ = 0;
    next_frame_ = 0;
  }
  preparing_ = true;
  for (; next_sprite_ < entries_.size(); ++next_sprite_, next_frame_ = 0) {
    const auto& info = sprites_.info(static_cast<engine::SpriteId>(next_sprite_));
    auto& frames_of = entries_[next_sprite_];
    const int frames = std::max(1, info.frames);
    if (frames_of.empty()) frames_of.resize(static_cast<size_t>(frames));
    for (; next_frame_ < frames; ++next_frame_) {
      Entry& entry = frames_of[static_cast<size_t>(next_frame_)];
      if (entry.scale > 0 && near(entry.scale, scale)) continue;
      if (!time_left()) return false;
      entry = make(info, next_frame_);
      entry.scale = scale;
    }
  }
  return true;
}

TextureCache::Entry TextureCache::make(const engine::SpriteInfo& info, int frame) {
  double scale = scale_ > 0 ? scale_ : 1;
  const int longest = std::max({1, info.width, info.height});
  if (max_texture_size_ > 0)
    scale = std::min(scale, static_cast<double>(max_texture_size_) / longest);
  const int width = std::max(1, static_cast<int>(std::lround(info.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(info.height * scale)));
  const auto file = sprite_dir_ / info.name / (std::to_string(frame) + ".svg");
  platform::sdl::SurfacePtr picture = rasterise(file, width, height);
  if (!picture) picture = platform::sdl::make_placeholder(width, height, scale);
  // The renderers' own layout (the SVG reader gives another): drawing then needs no conversion.
  if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!picture) return {};
  Entry entry;
  // Before the lettering, whose blending can leave an opaque pixel a shade short of solid.
  entry.opaque = opaque(*picture);
  captions_.bake(info.name, frame, *picture, static_cast<double>(width) / std::max(1, info.width));
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
  if (!entry.texture) {
    report(file, std::string("cannot make a texture of ") + file.string() + ": " + SDL_GetError());
    return {};
  }
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  return entry;
}

platform::sdl::SurfacePtr TextureCache::rasterise(const std::filesystem::path& file, int width,
                                                  int height) {
  std::error_code ec;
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
  platform::sdl::SurfacePtr picture(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  if (!picture || picture->w <= 0 || picture->h <= 0) {
    report(file, "cannot read picture " + file.string() + " (" + IMG_GetError() +
                     "): drawn as a placeholder box");
    return nullptr;
  }
  return picture;
}

void TextureCache::report(const std::filesystem::path& file, const std::string& text) {
  if (reported_.insert(file.string()).second) log_.line(text);
}

}  // namespace app::paint
