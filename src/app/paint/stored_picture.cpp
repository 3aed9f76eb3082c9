#include "app/paint/stored_picture.hpp"

#include <algorithm>
#include <cstddef>

#include "app/paint/picture_part.hpp"

namespace app::paint {

namespace {
constexpr int kBandRows = 12;  // the cheapest cut of the busy floor's pictures, measured

// A rectangle of `picture` seen as a picture of its own, sharing its pixels.
platform::sdl::SurfacePtr view(SDL_Surface& picture, const SDL_Rect& r) {
  return platform::sdl::SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
      static_cast<Uint8*>(picture.pixels) + static_cast<ptrdiff_t>(r.y) * picture.pitch +
          static_cast<ptrdiff_t>(r.x) * picture.format->BytesPerPixel,
      r.w, r.h, picture.format->BitsPerPixel, picture.pitch, picture.format->format));
}

// `picture`'s pixels in a texture whose pixels stay where `pixels` says (the software
// renderer's), blended as SDL_CreateTextureFromSurface would set it.
platform::sdl::TexturePtr readable_texture(SDL_Renderer* renderer, SDL_Surface& picture,
                                           ConstPixelRows& pixels) {
  platform::sdl::TexturePtr texture(SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture.w, picture.h));
  void* at = nullptr;
  int pitch = 0;
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture.pixels, picture.pitch) != 0 ||
      SDL_LockTexture(texture.get(), nullptr, &at, &pitch) != 0) {
    return platform::sdl::TexturePtr(SDL_CreateTextureFromSurface(renderer, &picture));
  }
  SDL_UnlockTexture(texture.get());
  pixels = {static_cast<const Uint32*>(at), pitch / 4};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

bool draws_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

StoredPicture store_picture(SDL_Renderer* renderer, SDL_Surface& picture, bool opaque, bool cut) {
  StoredPicture stored;
  stored.opaque = opaque;
  stored.width = picture.w;
  stored.height = picture.h;
  stored.part = visible_part(picture);
  if (SDL_RectEmpty(&stored.part)) return stored;
  const auto part = view(picture, stored.part);
  if (!part) return stored;
  // A see-through picture in software goes into a streaming texture, whose pixels the renderer
  // keeps in a surface of its own that the game's loops can read (the same pixels and format).
  if (cut && !opaque && picture.format->format == SDL_PIXELFORMAT_ARGB8888) {
    stored.texture = readable_texture(renderer, *part, stored.pixels);
    if (stored.pixels.at) stored.spans = shown_spans(stored.pixels, part->w, part->h);
  } else {
    stored.texture.reset(SDL_CreateTextureFromSurface(renderer, part.get()));
  }
  if (!stored.texture) return stored;
  SDL_SetTextureScaleMode(stored.texture.get(), SDL_ScaleModeLinear);
  // An opaque picture is already copied without blending, in one go.
  if (!cut || opaque) return stored;
  stored.pieces =
      cut_into_pieces(*part, kBandRows, stored.pixels.at ? kOwnLoopCosts : kRendererCosts);
  // One piece is the part itself.
  if (stored.pieces.size() == 1 && !stored.pieces.front().solid) stored.pieces.clear();
  return stored;
}

StoredPicture mirror_picture(SDL_Renderer* renderer, const StoredPicture& of, int flip, bool cut) {
  if (!of.texture) return {};
  const SDL_Rect& part = of.part;
  const platform::sdl::SurfacePtr mirrored(
      SDL_CreateRGBSurfaceWithFormat(0, of.width, of.height, 32, SDL_PIXELFORMAT_ARGB8888));
  const platform::sdl::TexturePtr target(SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, part.w, part.h));
  if (!mirrored || !target) return {};
  // Where the part lands once mirrored; the rest stays transparent.
  const int x = flip & SDL_FLIP_HORIZONTAL ? of.width - part.x - part.w : part.x;
  const int y = flip & SDL_FLIP_VERTICAL ? of.height - part.y - part.h : part.y;
  auto* pixels = static_cast<Uint8*>(mirrored->pixels);
  auto* at = pixels + static_cast<ptrdiff_t>(y) * mirrored->pitch + static_cast<ptrdiff_t>(x) * 4;
  SDL_Texture* shown = SDL_GetRenderTarget(renderer);
  SDL_Texture* texture = of.texture.get();
  bool read = SDL_SetRenderTarget(renderer, target.get()) == 0;
  if (read) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    read =
        SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, at, mirrored->pitch) == 0;
  }
  SDL_SetRenderTarget(renderer, shown);
  if (!read) return {};
  for (int row = 0; row < part.h; ++row) {
    auto* line = reinterpret_cast<Uint32*>(at + static_cast<ptrdiff_t>(row) * mirrored->pitch);
    if (flip & SDL_FLIP_HORIZONTAL) std::reverse(line, line + part.w);
  }
  if (flip & SDL_FLIP_VERTICAL) {
    for (int top = 0, bottom = part.h - 1; top < bottom; ++top, --bottom) {
      auto* a = reinterpret_cast<Uint32*>(at + static_cast<ptrdiff_t>(top) * mirrored->pitch);
      auto* b = reinterpret_cast<Uint32*>(at + static_cast<ptrdiff_t>(bottom) * mirrored->pitch);
      std::swap_ranges(a, a + part.w, b);
    }
  }
  return store_picture(renderer, *mirrored, of.opaque, cut);
}

}  // namespace app::paint
