#include "app/paint/painter.hpp"

#include "app/paint/picture_part.hpp"
#include "app/paint/uncovered.hpp"

#include <algorithm>
#include <cmath>

namespace app::paint {

Painter::Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                 TextureCache& textures, LabelCache& labels, ParticleBrush& sparks)
    : renderer_(renderer),
      sprites_(sprites),
      textures_(textures),
      labels_(labels),
      sparks_(sparks) {}

void Painter::paint(const engine::DrawList& list, const platform::sdl::Letterbox& box) {
  textures_.set_scale(box.scale);
  const auto plan_all = [&](const std::vector<engine::SpriteDraw>& draws, std::vector<Copy>& out) {
    out.clear();
    for (const auto& d : draws) out.push_back(plan(d, box));
  };
  // Nothing under the topmost picture that covers the scene shows (the closing curtain).
  sprites_planned_.clear();
  for (size_t i = first_shown(list, box); i < list.sprites.size(); ++i)
    sprites_planned_.push_back(plan(list.sprites[i], box));
  plan_all(list.texts, texts_planned_);
  plan_all(list.top, top_planned_);
  plan_all(list.overlay_sprites, overlay_planned_);
  size_t first = 0;
  if (textures_.cuts() && !sprites_planned_.empty() && covers_scene(list, box)) {
    const Copy& c = sprites_planned_.front();
    if (c.picture && c.made_size && c.flip == 0) {
      background(c, {&sprites_planned_, &texts_planned_, &top_planned_, &overlay_planned_});
      first = 1;
    }
  }
  for (size_t i = first; i < sprites_planned_.size(); ++i) copy(sprites_planned_[i]);
  for (const auto& c : texts_planned_) copy(c);
  for (const auto& d : list.particles) sparks_.paint(d, box);
  for (const auto& c : top_planned_) copy(c);
  if (!list.overlay_sprites.empty()) dim(box);
  for (const auto& c : overlay_planned_) copy(c);
  for (const auto& d : list.overlay_labels) label(d, box);
  labels_.end_frame();
}

bool Painter::covers_scene(const engine::DrawList& list, const platform::sdl::Letterbox& box) {
  return !list.sprites.empty() && covers(list.sprites[first_shown(list, box)], box);
}

size_t Painter::first_shown(const engine::DrawList& list, const platform::sdl::Letterbox& box) {
  for (size_t i = list.sprites.size(); i-- > 1;) {
    if (covers(list.sprites[i], box)) return i;
  }
  return 0;
}

bool Painter::covers(const engine::SpriteDraw& d, const platform::sdl::Letterbox& box) {
  if (d.sprite == engine::kNoSprite || d.alpha < 1 || d.angle != 0 || d.xscale < 1 ||
      d.yscale < 1 || d.color != 0xFFFFFF) {
    return false;
  }
  const auto& info = sprites_.info(d.sprite);
  const double left = d.x - info.origin_x * d.xscale;
  const double top = d.y - info.origin_y * d.yscale;
  if (left > 0 || top > 0 || left + info.width * d.xscale < box.width / box.scale ||
      top + info.height * d.yscale < box.height / box.scale) {
    return false;
  }
  const StoredPicture* picture = textures_.get(d.sprite, d.frame);
  return picture && picture->opaque;
}

// A platform screen sits over a darkened game, so it reads as a dialog rather than a sprite.
void Painter::dim(const platform::sdl::Letterbox& box) {
  const SDL_FRect scene{static_cast<float>(box.to_output_x(0)),
                        static_cast<float>(box.to_output_y(0)), static_cast<float>(box.width),
                        static_cast<float>(box.height)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 110);
  SDL_RenderFillRectF(renderer_, &scene);
}

// A picture copied pixel for pixel onto whole pixels samples its texels' centres exactly, where
// smoothing gives the very same colours: the nearest texel then does without the blend of four.
void Painter::set_sampling(SDL_Texture* texture, const SDL_FRect* exact_to) {
  bool exact = false;
  if (exact_to) {
    const SDL_FRect& to = *exact_to;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    exact = to.w == static_cast<float>(w) && to.h == static_cast<float>(h) &&
            to.x == std::floor(to.x) && to.y == std::floor(to.y);
  }
  const SDL_ScaleMode wanted = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode == wanted) return;
  // The mode takes effect at once, also for this texture's copies still queued.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, wanted);
}

Painter::Copy Painter::plan(const engine::SpriteDraw& d, const platform::sdl::Letterbox& box) {
  Copy c;
  c.alpha = std::clamp(d.alpha, 0.0, 1.0);
  if (c.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return c;
  const StoredPicture* picture = textures_.get(d.sprite, d.frame);
  if (!picture || !picture->texture) return c;
  const auto& info = sprites_.info(d.sprite);
  // A mirrored picture is flipped within its rectangle, so its origin moves to the far side.
  const bool flip_x = d.xscale < 0;
  const bool flip_y = d.yscale < 0;
  const double sx = std::fabs(d.xscale) * box.scale;
  const double sy = std::fabs(d.yscale) * box.scale;
  const double origin_x = (flip_x ? info.width - info.origin_x : info.origin_x) * sx;
  const double origin_y = (flip_y ? info.height - info.origin_y : info.origin_y) * sy;
  c.origin = {static_cast<float>(origin_x), static_cast<float>(origin_y)};
  c.whole = {static_cast<float>(box.to_output_x(d.x) - origin_x),
             static_cast<float>(box.to_output_y(d.y) - origin_y),
             static_cast<float>(info.width * sx), static_cast<float>(info.height * sy)};
  // Within half a pixel of the size it was made at, a picture is copied at that size: scaling
  // costs the software renderer a scratch picture and a second pass.
  c.made_size = std::fabs(c.whole.w - static_cast<float>(picture->width)) < 0.5f &&
                std::fabs(c.whole.h - static_cast<float>(picture->height)) < 0.5f;
  if (c.made_size) {
    c.whole.w = static_cast<float>(picture->width);
    c.whole.h = static_cast<float>(picture->height);
  }
  c.flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  c.angle = d.angle;
  c.color = d.color;
  // Turned as well, the renderer's own order of mirroring and turning is kept.
  if (c.flip != 0 && d.angle == 0) {
    if (const StoredPicture* mirror = textures_.mirrored(d.sprite, d.frame, c.flip)) {
      // Drawn as it is into the same rectangle.
      picture = mirror;
      c.flip = 0;
    }
  }
  c.picture = picture;
  c.by_pieces = c.angle == 0 && c.flip == 0 && c.made_size && c.alpha >= 1 && c.color == 0xFFFFFF &&
                !picture->pieces.empty();
  return c;
}

void Painter::copy(const Copy& c) {
  const StoredPicture* picture = c.picture;
  if (!picture) return;
  if (c.by_pieces) {
    pieces(*picture, c.whole);
    return;
  }
  SDL_Texture* texture = picture->texture.get();
  const auto [to, centre] =
      place_part(c.whole, c.origin, picture->width, picture->height, picture->part,
                 c.flip & SDL_FLIP_HORIZONTAL, c.flip & SDL_FLIP_VERTICAL);
  SDL_SetTextureColorMod(texture, static_cast<Uint8>(c.color >> 16),
                         static_cast<Uint8>(c.color >> 8), static_cast<Uint8>(c.color));
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(c.alpha * 255)));
  const bool blend = !picture->opaque || c.alpha < 1;
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (c.angle == 0 && c.flip == 0) {
    // The plain copy: the software renderer's turning path works through a scratch surface.
    set_sampling(texture, &to);
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
    return;
  }
  set_sampling(texture, nullptr);
  // The game turns counterclockwise; SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &to, -c.angle, &centre,
                    static_cast<SDL_RendererFlip>(c.flip));
}

void Painter::sprite(const engine::SpriteDraw& d, const platform::sdl::Letterbox& box) {
  copy(plan(d, box));
}

// The opaque background only where no solid piece drawn later covers it: the software renderer
// would copy those pixels only for them to be copied over.
void Painter::background(const Copy& c, const std::vector<const std::vector<Copy>*>& later) {
  covers_.clear();
  for (const auto* copies : later) {
    for (const Copy& above : *copies) {
      if (!above.by_pieces) continue;
      const StoredPicture& p = *above.picture;
      for (const Piece& piece : p.pieces) {
        if (!piece.solid || piece.rect.w * piece.rect.h < kLeastCover) continue;
        // Where the renderer puts the piece: it drops the fractions of the place it is given.
        const SDL_FRect to = piece_place(p, piece, above.whole);
        covers_.push_back(
            {static_cast<int>(to.x), static_cast<int>(to.y), piece.rect.w, piece.rect.h});
      }
    }
  }
  const StoredPicture& p = *c.picture;
  SDL_Texture* texture = p.texture.get();
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const SDL_FRect whole = piece_place(p, {{0, 0, p.part.w, p.part.h}, true}, c.whole);
  const SDL_Rect at{static_cast<int>(whole.x), static_cast<int>(whole.y), p.part.w, p.part.h};
  for (const SDL_Rect& r : uncovered(at, covers_)) {
    const SDL_Rect from{r.x - at.x, r.y - at.y, r.w, r.h};
    const SDL_FRect to{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                       static_cast<float>(r.h)};
    SDL_RenderCopyF(renderer_, texture, &from, &to);
  }
}

SDL_FRect Painter::piece_place(const StoredPicture& picture, const Piece& piece,
                               const SDL_FRect& whole) {
  return {whole.x + static_cast<float>(picture.part.x + piece.rect.x),
          whole.y + static_cast<float>(picture.part.y + piece.rect.y),
          static_cast<float>(piece.rect.w), static_cast<float>(piece.rect.h)};
}

// Piece by piece, unscaled: the solid ones without blending, then the rest blended.
void Painter::pieces(const StoredPicture& picture, const SDL_FRect& whole) {
  SDL_Texture* texture = picture.texture.get();
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  for (const bool solid : {true, false}) {
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (const Piece& piece : picture.pieces) {
      if (piece.solid != solid) continue;
      const SDL_FRect to = piece_place(picture, piece, whole);
      SDL_RenderCopyF(renderer_, texture, &piece.rect, &to);
    }
  }
}

void Painter::label(const engine::LabelDraw& d, const platform::sdl::Letterbox& box) {
  const auto* shown = labels_.get(d, box.scale);
  if (!shown) return;
  const SDL_FRect to{static_cast<float>(box.to_output_x(d.x) - shown->width / 2.0),
                     static_cast<float>(box.to_output_y(d.y) - shown->height / 2.0),
                     static_cast<float>(shown->width), static_cast<float>(shown->height)};
  SDL_RenderCopyF(renderer_, shown->texture, nullptr, &to);
}

}  // namespace app::paint
