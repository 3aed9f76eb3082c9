#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app::paint {

// Paints the bursts' sparks, each once: a soft round light in the spark's colour, added to what
// is under it.
class ParticleBrush {
 public:
  explicit ParticleBrush(SDL_Renderer* renderer);

  void paint(const std::vector<engine::ParticleDraw>& sparks, const platform::sdl::Letterbox& box);

 private:
  // A spark made at the size it is shown, and the part of it that shows: copying it then
  // scales nothing and skips the corners that are black anyway.
  struct Spark {
    platform::sdl::TexturePtr texture;  // null when nothing of it shows
    SDL_Rect part{};
    bool made = false;
    // The part's coverage, a byte a pixel, for the software renderer: SDL adds light through
    // its slowest, generic blit, the game's own loop adds the same light four times as fast.
    std::vector<Uint8> coverage;
  };
  const Spark& spark_of(int size);

  SDL_Renderer* renderer_;
  bool software_;
  Spark large_;               // for sparks larger than any made to size: scaled
  std::vector<Spark> sized_;  // by size in pixels, made on first use
};

}  // namespace app::paint
