// Draw lists painted as the window paints them, on SDL's software renderer off screen, for tests
// that look at where pictures really put their ink.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/paint/graphics.hpp"
#include "app/window_setup.hpp"
#include "engine/world.hpp"
#include "support/offscreen_window.hpp"

namespace testing_support {

struct InkBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
  bool empty() const { return right < left; }
  double middle_y() const { return (top + bottom) / 2.0; }
};

class PaintedFrame : protected OffscreenWindow {
 public:
  // Empty once it paints, else why it cannot.
  std::string open_scene() { return open(app::kSceneWidth, app::kSceneHeight); }

  // The frame's pixels, top row first, over the frame's black. The pictures are made for the
  // world given first: a boot makes a new world, so open the day before painting.
  std::vector<Uint32> paint(const engine::World& world, const engine::DrawList& list) {
    if (!graphics_) {
      graphics_.emplace(renderer.get(), world.sprites(),
                        app::graphics_paths({TRAYRUSH_ASSET_DIR}, log), log);
    }
    graphics_->paint_frame(list, whole_);
    return read_pixels();
  }

  // The pixels the list's pictures cover, within columns from_x..to_x.
  InkBox ink(const engine::World& world, const engine::DrawList& list, int from_x = 0,
             int to_x = app::kSceneWidth - 1) {
    const std::vector<Uint32> pixels = paint(world, list);
    InkBox box;
    for (int y = 0; y < app::kSceneHeight; ++y) {
      for (int x = std::max(from_x, 0); x <= std::min(to_x, app::kSceneWidth - 1); ++x) {
        if ((pixels[static_cast<size_t>(y * app::kSceneWidth + x)] & 0xFFFFFF) == 0) continue;
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }

 private:
  std::optional<app::paint::Graphics> graphics_;
  const platform::sdl::Letterbox whole_ = platform::sdl::fit_letterbox(
      app::kSceneWidth, app::kSceneHeight, app::kSceneWidth, app::kSceneHeight);
};

}  // namespace testing_support
