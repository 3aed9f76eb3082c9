#pragma once

#include <SDL.h>

#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/label_cache.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/particle_brush.hpp"
#include "platform/sdl/texture_cache.hpp"

namespace platform::sdl {

// Paints one frame's draw list into the scene's box of the output, in the list's order: sprites,
// sprite-font texts, sparks, then the overlay's picture and lettering.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, const engine::SpriteCatalogue& sprites, TextureCache& textures,
          LabelCache& labels, ParticleBrush& sparks);

  void paint(const engine::DrawList& list, const Letterbox& box);

 private:
  void dim(const Letterbox& box);
  void sprite(const engine::SpriteDraw& draw, const Letterbox& box);
  void label(const engine::LabelDraw& draw, const Letterbox& box);

  SDL_Renderer* renderer_;
  const engine::SpriteCatalogue& sprites_;
  TextureCache& textures_;
  LabelCache& labels_;
  ParticleBrush& sparks_;
};

}  // namespace platform::sdl
