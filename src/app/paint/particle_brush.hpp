#pragma once

#include <SDL.h>

#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// Paints the bursts' sparks, each once: a soft round light in the spark's colour, added to what
// is under it.
class ParticleBrush {
 public:
  explicit ParticleBrush(SDL_Renderer* renderer);

  void paint(const engine::ParticleDraw& spark, const platform::sdl::Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  platform::sdl::TexturePtr spark_;
};

}  // namespace app::paint
