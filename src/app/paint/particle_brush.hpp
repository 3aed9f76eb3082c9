#pragma once

#include <SDL.h>

#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// Paints the bursts' sparks: a smooth-edged disc in the spark's colour over a faint additive
// glow, so that they light up what is under them.
class ParticleBrush {
 public:
  explicit ParticleBrush(SDL_Renderer* renderer);

  void paint(const engine::ParticleDraw& spark, const platform::sdl::Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  platform::sdl::TexturePtr
      small_disc_;  // for sparks a few pixels across, where the large one would shimmer
  platform::sdl::TexturePtr large_disc_;
  platform::sdl::TexturePtr glow_;
};

}  // namespace app::paint
