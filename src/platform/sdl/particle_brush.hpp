#pragma once

#include <SDL.h>

#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

// Paints the bursts' sparks: a smooth-edged disc in the spark's colour over a faint additive
// glow, so that they light up what is under them.
class ParticleBrush {
 public:
  explicit ParticleBrush(SDL_Renderer* renderer);

  void paint(const engine::ParticleDraw& spark, const Letterbox& box);

 private:
  SDL_Renderer* renderer_;
  TexturePtr small_disc_;  // for sparks a few pixels across, where the large one would shimmer
  TexturePtr large_disc_;
  TexturePtr glow_;
};

}  // namespace platform::sdl
