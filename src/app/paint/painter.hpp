#pragma once

#include <SDL.h>

#include "app/paint/backdrop.hpp"
#include "app/paint/label_cache.hpp"
#include "app/paint/particle_brush.hpp"
#include "app/paint/texture_cache.hpp"
#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/letterbox.hpp"

namespace app::paint {

// Paints one frame's draw list into the scene's box of the output, in the list's order: sprites,
// sprite-font texts, sparks, then the overlay's picture and lettering.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, TextureCache& textures,
          LabelCache& labels, ParticleBrush& sparks);

  // With a `backdrop`, it is put back first: under the software renderer the list's first
  // picture may blend straight over it.
  void paint(const engine::DrawList& list, const platform::sdl::Letterbox& box,
             const Backdrop* backdrop = nullptr);
  // Whether the list starts with an opaque picture over the whole scene, so that nothing under
  // it needs clearing.
  bool covers_scene(const engine::DrawList& list, const platform::sdl::Letterbox& box);
  // The first of the list's sprites that shows: the topmost that covers the scene, as nothing
  // under it can (the closing curtain), or the first.
  size_t first_shown(const engine::DrawList& list, const platform::sdl::Letterbox& box);

 private:
  bool covers(const engine::SpriteDraw& d, const platform::sdl::Letterbox& box);
  void dim(const platform::sdl::Letterbox& box);
  void sprite(const engine::SpriteDraw& draw, const platform::sdl::Letterbox& box);
  void pieces(const StoredPicture& picture, const SDL_FRect& whole);
  void label(const engine::LabelDraw& draw, const platform::sdl::Letterbox& box);
  // Puts back the backdrop still waiting, before anything else is drawn.
  void settle_backdrop();
  // Smooth sampling, unless `exact_to` (if any) copies the texture pixel for pixel.
  void set_sampling(SDL_Texture* texture, const SDL_FRect* exact_to);

  SDL_Renderer* renderer_;
  const engine::SpriteCatalogue& sprites_;
  TextureCache& textures_;
  LabelCache& labels_;
  ParticleBrush& sparks_;
  bool software_;  // scaled copies are kept, see ScaledCopy
  const Backdrop* backdrop_ = nullptr;
};

}  // namespace app::paint
