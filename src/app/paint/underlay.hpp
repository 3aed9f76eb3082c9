#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "app/paint/backdrop.hpp"
#include "app/paint/pixel_target.hpp"
#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"

namespace app::paint {

// A scene's opaque background as it was painted, kept in the window's own pixels: put back under
// a part of the frame painted again, it is a copy of rows, where the picture's own copy converts
// every pixel.
class Underlay {
 public:
  // Whether it holds `background` as painted into `box` of a `width x height` output.
  bool holds(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box, int width,
             int height) const;
  // Keeps what `output` (width x height) shows: `background` alone, just painted into `box`.
  void keep(const engine::SpriteDraw& background, const platform::sdl::Letterbox& box,
            const PixelTarget& output, int width, int height);
  // `part` of it, within the output, to be put back; none when nothing is kept there.
  std::optional<Backdrop> backdrop(const SDL_Rect& part) const;
  void forget() { of_.reset(); }

 private:
  std::vector<Uint32> pixels_;
  int width_ = 0, height_ = 0;
  std::optional<engine::SpriteDraw> of_;
  platform::sdl::Letterbox box_;
};

}  // namespace app::paint
