/*
 * Draws a picture at a new size through a texture that keeps the scaled pixels between calls.
 * copy_scaled first turns down the cases it does not handle, then has refill scale the source only
 * if the kept size differs, and last copies the kept pixels with the source's present tint and
 * blend. refill borrows the renderer and the source, and puts back the target, view, clip and mods
 * it changed.
 */
#include "app/paint/scaled_copy.hpp"

namespace app::paint {

namespace {

// Scales `source` into the top left w x h of the kept texture, without blending.
bool refill(SDL_Renderer* renderer, SDL_Texture* source, int w, int h, ScaledCopy& kept) {
  if (!kept.texture || kept.room_w < w || kept.room_h < h) {
    Uint32 format = 0;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    // A little room over, as a breathing picture grows a pixel at a time.
    const int room_w = w + w / 8, room_h = h + h / 8;
    kept.texture.reset(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, room_w, room_h));
    // A new texture holds no picture yet, and size 0 also makes the next call try again if
    // creating it failed.
    kept.w = kept.h = 0;
    if (!kept.texture) return false;
    kept.room_w = room_w;
    kept.room_h = room_h;
  }
  // Switching targets resets the view and the clip of the one left; both come back after.
  SDL_Texture* shown = SDL_GetRenderTarget(renderer);
  SDL_Rect view, clip;
  SDL_RenderGetViewport(renderer, &view);
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_GetTextureBlendMode(source, &blend);
  bool made = SDL_SetRenderTarget(renderer, kept.texture.get()) == 0;
  if (made) {
    // The scaled pixels are stored untinted and unblended, so a later change of tint or blend
    // needs no refill.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_Rect into{0, 0, w, h};
    made = SDL_RenderCopy(renderer, source, nullptr, &into) == 0;
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetTextureBlendMode(source, blend);
  }
  SDL_SetRenderTarget(renderer, shown);
  SDL_RenderSetViewport(renderer, &view);
  // A null rectangle turns clipping off, which differs from restoring an empty clip.
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  // After a failure the size is 0, so half-made contents are not taken for a finished copy.
  kept.w = made ? w : 0;
  kept.h = made ? h : 0;
  return made;
}

}  // namespace

bool copy_scaled(SDL_Renderer* renderer, SDL_Texture* source, const SDL_FRect& to,
                 ScaledCopy& kept) {
  // The software renderer cuts a copy's place down to whole pixels.
  const int w = static_cast<int>(to.w), h = static_cast<int>(to.h);
  int source_w = 0, source_h = 0;
  SDL_QueryTexture(source, nullptr, nullptr, &source_w, &source_h);
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (w <= 0 || h <= 0 || (w == source_w && h == source_h) || scale_x != 1 || scale_y != 1 ||
      SDL_GetTextureScaleMode(source, &mode) != 0 || mode != SDL_ScaleModeLinear ||
      !SDL_RenderTargetSupported(renderer)) {
    return false;
  }
  // Only the size is compared, so `kept` has to stay with one source whose pixels do not change;
  // another picture of the same size would show the old one.
  if ((kept.w != w || kept.h != h) && !refill(renderer, source, w, h, kept)) return false;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_GetTextureBlendMode(source, &blend);
  SDL_Texture* copy = kept.texture.get();
  SDL_SetTextureColorMod(copy, r, g, b);
  SDL_SetTextureAlphaMod(copy, a);
  SDL_SetTextureBlendMode(copy, blend);
  // The texture may have room to spare, so only the filled corner is copied: 80 x 40 in a texture
  // of 90 x 45, for instance.
  const SDL_Rect part{0, 0, w, h};
  const SDL_FRect at{to.x, to.y, static_cast<float>(w), static_cast<float>(h)};
  return SDL_RenderCopyF(renderer, copy, &part, &at) == 0;
}

}  // namespace app::paint
