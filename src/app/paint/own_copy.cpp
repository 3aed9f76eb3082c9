#include "app/paint/own_copy.hpp"

#include "app/paint/linear_stretch.hpp"
#include "app/paint/pixel_target.hpp"

namespace app::paint {

namespace {

// The renderer's place for a copy: each coordinate cut to whole pixels.
SDL_Rect whole_pixels(const SDL_FRect& to) {
  return {static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
          static_cast<int>(to.h)};
}

// `from`'s `w x h` pixels blended at `at`, within the target's clip: onto the output, or over
// `under`'s rows of the same place.
void blend_at(const PixelTarget& target, ConstPixelRows from, const SDL_Rect& at, Tint tint,
              ConstPixelRows under = {}) {
  const SDL_Rect shown = target.shown(at);
  if (SDL_RectEmpty(&shown)) return;
  const ConstPixelRows part{from.row(shown.y - at.y) + (shown.x - at.x), from.pitch};
  const PixelRows out{target.pixels.row(shown.y) + shown.x, target.pixels.pitch};
  const ConstPixelRows below = under.at ? ConstPixelRows{under.row(shown.y) + shown.x, under.pitch}
                                        : ConstPixelRows{out.at, out.pitch};
  blend_rows_over(part, below, out, shown.w, shown.h, tint);
}

}  // namespace

bool copy_own(SDL_Renderer* renderer, const StoredPicture& picture, const SDL_FRect& to, Tint tint,
              const Backdrop* backdrop) {
  if (!picture.pixels.at || !picture.texture) return false;
  const SDL_Rect at = whole_pixels(to);
  const int from_w = picture.part.w, from_h = picture.part.h;
  const bool scaled = at.w != from_w || at.h != from_h;
  if (scaled) {
    // As ScaledCopy: the renderer stretches smoothly sampled pictures only, and sizes in 16 bits.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(picture.texture.get(), &mode) != 0 || mode != SDL_ScaleModeLinear ||
        from_w < 2 || from_h < 2 || at.w > 0xFFFF || at.h > 0xFFFF) {
      return false;
    }
  }
  const auto target = pixel_target(renderer);
  if (!target) return false;
  const SDL_Rect shown = at.w > 0 && at.h > 0 ? target->shown(at) : SDL_Rect{};
  const bool empty = SDL_RectEmpty(&shown);
  // The backdrop can only go under pixels still waiting for it.
  if (backdrop && !empty && !backdrop->holds(shown)) return false;
  if (backdrop) backdrop->put_back_around(target->pixels, shown);
  if (empty) return true;
  const ConstPixelRows under =
      backdrop ? ConstPixelRows{backdrop->rows.row(shown.y) + shown.x, backdrop->rows.pitch}
               : ConstPixelRows{};
  if (!scaled) {
    blend_at(*target, picture.pixels, at, tint, backdrop ? backdrop->rows : ConstPixelRows{});
    return true;
  }
  const SDL_Rect part{shown.x - at.x, shown.y - at.y, shown.w, shown.h};
  stretch_blend(picture.pixels, from_w, from_h, at.w, at.h, part,
                {target->pixels.row(shown.y) + shown.x, target->pixels.pitch}, tint, picture.spans,
                under);
  return true;
}

bool blend_pieces_own(SDL_Renderer* renderer, const StoredPicture& picture,
                      const SDL_FRect& whole) {
  if (!picture.pixels.at) return false;
  const auto target = pixel_target(renderer);
  if (!target) return false;
  for (const Piece& piece : picture.pieces) {
    // Placed as the renderer's own copy of the piece would be.
    const SDL_FRect to{whole.x + static_cast<float>(picture.part.x + piece.rect.x),
                       whole.y + static_cast<float>(picture.part.y + piece.rect.y),
                       static_cast<float>(piece.rect.w), static_cast<float>(piece.rect.h)};
    const ConstPixelRows from{picture.pixels.row(piece.rect.y) + piece.rect.x,
                              picture.pixels.pitch};
    blend_at(*target, from, whole_pixels(to), Tint{});
  }
  return true;
}

}  // namespace app::paint
