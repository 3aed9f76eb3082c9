#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>

namespace app::paint {

// 32-bit pixels in rows, `pitch` pixels apart: ARGB8888 pictures, and outputs laid out as
// ARGB8888 or RGB888 (the same channels, the top byte unused).
struct PixelRows {
  Uint32* at = nullptr;
  int pitch = 0;
  Uint32* row(int y) const { return at + static_cast<ptrdiff_t>(y) * pitch; }
};
struct ConstPixelRows {
  const Uint32* at = nullptr;
  int pitch = 0;
  const Uint32* row(int y) const { return at + static_cast<ptrdiff_t>(y) * pitch; }
};

// A copy's colour and alpha modulation, as SDL_SetTextureColorMod and SDL_SetTextureAlphaMod.
struct Tint {
  Uint8 r = 255, g = 255, b = 255, a = 255;
  bool plain() const { return (r & g & b & a) == 255; }
};

// A draw's 0xRRGGBB colour and its alpha from 0 to 1, as the renderer's colour and alpha mods.
inline Tint tint_of(std::uint32_t color, double alpha) {
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
          static_cast<Uint8>(color), static_cast<Uint8>(std::lround(alpha * 255))};
}

// Sets the texture's colour and alpha mods to the tint.
inline void set_tint(SDL_Texture* texture, Tint tint) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

// The loops below give the very pixels of SDL's software blits (2.26) on x86-64, where SDL
// blends an unmodulated picture with its MMX loop and a modulated one with its generic loop, and
// adds light with its generic loop. The top byte is what SDL leaves in an ARGB8888 output; in an
// RGB888 one, where SDL writes 0 or that same byte, nothing reads it.

// Blends w x h pixels of `picture` over `out`, with `tint`.
void blend_rows(ConstPixelRows picture, PixelRows out, int w, int h, Tint tint);
// One row of it.
void blend_row(const Uint32* picture, Uint32* out, int w, Tint tint);
// The same blends over `under`'s pixels, written to `out` (clear pixels copy `under`): a put
// back and a blend in one pass.
void blend_rows_over(ConstPixelRows picture, ConstPixelRows under, PixelRows out, int w, int h,
                     Tint tint);
void blend_row_over(const Uint32* picture, const Uint32* under, Uint32* out, int w, Tint tint);

// Adds white light of the given coverage (one byte a pixel, `pitch` bytes a row) in `tint`'s
// colour and alpha to w x h pixels of `out`, each channel stopping at full brightness.
void add_light_rows(const Uint8* coverage, int pitch, PixelRows out, int w, int h, Tint tint);

}  // namespace app::paint
