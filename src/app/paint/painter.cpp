#include "app/paint/painter.hpp"

#include "app/paint/own_copy.hpp"
#include "app/paint/picture_part.hpp"
#include "app/paint/pixel_target.hpp"

#include <algorithm>
#include <cmath>

namespace app::paint {

Painter::Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites,
                 TextureCache& textures, LabelCache& labels, ParticleBrush& sparks)
    : renderer_(renderer),
      sprites_(sprites),
      textures_(textures),
      labels_(labels),
      sparks_(sparks),
      software_(draws_in_software(renderer)) {}

void Painter::paint(const engine::DrawList& list, const platform::sdl::Letterbox& box,
                    const Backdrop* backdrop) {
  textures_.set_scale(box.scale);
  backdrop_ = backdrop;
  // Nothing under the topmost picture that covers the scene shows (the closing curtain).
  for (size_t i = first_shown(list, box); i < list.sprites.size(); ++i) {
    sprite(list.sprites[i], box);
    settle_backdrop();
  }
  settle_backdrop();
  for (const auto& d : list.texts) sprite(d, box);
  sparks_.paint(list.particles, box);
  for (const auto& d : list.top) sprite(d, box);
  for (const auto& d : list.words) label(d, box);
  if (!list.overlay_sprites.empty()) dim(box);
  for (const auto& d : list.overlay_sprites) sprite(d, box);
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

void Painter::settle_backdrop() {
  if (!backdrop_) return;
  // The renderer's queue is empty here: the backdrop goes under all it draws next.
  if (const auto target = pixel_target(renderer_)) backdrop_->put_back_around(target->pixels);
  backdrop_ = nullptr;
}

void Painter::sprite(const engine::SpriteDraw& d, const platform::sdl::Letterbox& box) {
  const double alpha = std::clamp(d.alpha, 0.0, 1.0);
  if (alpha <= 0 || d.xscale == 0 || d.yscale == 0) return;
  const StoredPicture* picture = textures_.get(d.sprite, d.frame);
  if (!picture || !picture->texture) return;
  SDL_Texture* texture = picture->texture.get();
  const auto& info = sprites_.info(d.sprite);
  // A mirrored picture is flipped within its rectangle, so its origin moves to the far side.
  const bool flip_x = d.xscale < 0;
  const bool flip_y = d.yscale < 0;
  const double sx = std::fabs(d.xscale) * box.scale;
  const double sy = std::fabs(d.yscale) * box.scale;
  const double origin_x = (flip_x ? info.width - info.origin_x : info.origin_x) * sx;
  const double origin_y = (flip_y ? info.height - info.origin_y : info.origin_y) * sy;
  SDL_FRect whole{static_cast<float>(box.to_output_x(d.x) - origin_x),
                  static_cast<float>(box.to_output_y(d.y) - origin_y),
                  static_cast<float>(info.width * sx), static_cast<float>(info.height * sy)};
  // Within half a pixel of the size it was made at, a picture is copied at that size: scaling
  // costs the software renderer a scratch picture and a second pass.
  const bool made_size = std::fabs(whole.w - static_cast<float>(picture->width)) < 0.5f &&
                         std::fabs(whole.h - static_cast<float>(picture->height)) < 0.5f;
  if (made_size) {
    whole.w = static_cast<float>(picture->width);
    whole.h = static_cast<float>(picture->height);
  }
  int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  // Turned as well, the renderer's own order of mirroring and turning is kept.
  if (flip != 0 && d.angle == 0) {
    if (const StoredPicture* mirror = textures_.mirrored(d.sprite, d.frame, flip)) {
      // Drawn as it is into the same rectangle.
      picture = mirror;
      texture = picture->texture.get();
      flip = 0;
    }
  }
  // Shown at its own size again (a pop-in that has grown), it needs its scaled copy no more.
  if (made_size && picture->scaled.texture) picture->scaled = ScaledCopy{};
  const bool plain = d.angle == 0 && flip == 0;
  if (plain && made_size && alpha >= 1 && d.color == 0xFFFFFF && !picture->pieces.empty()) {
    settle_backdrop();
    pieces(*picture, whole);
    return;
  }
  const auto [to, centre] = place_part(
      whole, {static_cast<float>(origin_x), static_cast<float>(origin_y)}, picture->width,
      picture->height, picture->part, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
  const Tint tint = tint_of(d.color, alpha);
  set_tint(texture, tint);
  const bool blend = !picture->opaque || alpha < 1;
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (plain) {
    // The plain copy: the software renderer's turning path works through a scratch surface.
    set_sampling(texture, &to);
    // SDL's blends of a tinted or scaled copy are its slowest: the game's own loops instead.
    if (software_ && blend && copy_own(renderer_, *picture, to, tint, backdrop_)) {
      backdrop_ = nullptr;
      return;
    }
    settle_backdrop();
    if (software_ && !made_size && copy_scaled(renderer_, texture, to, picture->scaled)) return;
    SDL_RenderCopyF(renderer_, texture, nullptr, &to);
    return;
  }
  settle_backdrop();
  set_sampling(texture, nullptr);
  // The game turns counterclockwise; SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &to, -d.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

// Piece by piece, unscaled: the solid ones without blending, then the rest blended; by the
// game's own loop where it can, three times as fast as the renderer's blend.
void Painter::pieces(const StoredPicture& picture, const SDL_FRect& whole) {
  if (software_ && blend_pieces_own(renderer_, picture, whole)) return;
  SDL_Texture* texture = picture.texture.get();
  set_tint(texture, Tint{});
  for (const bool solid : {true, false}) {
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (const Piece& piece : picture.pieces) {
      if (piece.solid != solid) continue;
      const SDL_FRect to{whole.x + static_cast<float>(picture.part.x + piece.rect.x),
                         whole.y + static_cast<float>(picture.part.y + piece.rect.y),
                         static_cast<float>(piece.rect.w), static_cast<float>(piece.rect.h)};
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
  if (d.backed) {
    // A card a little larger than the lettering, nearly opaque, with a darker rim.
    const auto pad = static_cast<float>(d.size * 0.35 * box.scale);
    const SDL_FRect card{to.x - pad, to.y - pad * 0.4f, to.w + 2 * pad, to.h + 0.8f * pad};
    const SDL_FRect rim{card.x - 1, card.y - 1, card.w + 2, card.h + 2};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0x6B, 0x3A, 0x4E, 0xE0);
    SDL_RenderFillRectF(renderer_, &rim);
    SDL_SetRenderDrawColor(renderer_, 0xFF, 0xF8, 0xEC, 0xF0);
    SDL_RenderFillRectF(renderer_, &card);
    // A little tail on the right, towards the face of who speaks.
    const SDL_Color rim_colour{0x6B, 0x3A, 0x4E, 0xE0}, card_colour{0xFF, 0xF8, 0xEC, 0xF0};
    const float right = card.x + card.w, tail = pad * 1.4f;
    const SDL_Vertex outline[3] = {
        {{right, card.y + card.h * 0.25f}, rim_colour, {0, 0}},
        {{right, card.y + card.h * 0.8f}, rim_colour, {0, 0}},
        {{right + tail + 1.5f, card.y + card.h * 0.62f}, rim_colour, {0, 0}}};
    const SDL_Vertex inside[3] = {{{right - 1, card.y + card.h * 0.32f}, card_colour, {0, 0}},
                                  {{right - 1, card.y + card.h * 0.73f}, card_colour, {0, 0}},
                                  {{right + tail, card.y + card.h * 0.62f}, card_colour, {0, 0}}};
    SDL_RenderGeometry(renderer_, nullptr, outline, 3, nullptr, 0);
    SDL_RenderGeometry(renderer_, nullptr, inside, 3, nullptr, 0);
  }
  SDL_RenderCopyF(renderer_, shown->texture, nullptr, &to);
}

}  // namespace app::paint
