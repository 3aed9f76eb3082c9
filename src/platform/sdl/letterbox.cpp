/*
 * Fits a fixed-size scene into an output of another shape with one scale for both axes, and maps
 * output positions back through the same box.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>

namespace platform::sdl {

Letterbox fit_letterbox(int output_width, int output_height, int scene_width, int scene_height) {
  Letterbox box;
  if (output_width <= 0 || output_height <= 0 || scene_width <= 0 || scene_height <= 0) {
    // A zero scale marks an unusable box; to_scene checks it before dividing.
    box.scale = 0;
    return box;
  }
  // The tighter axis decides: an 800x600 scene in 1920x1080 gets min(2.4, 1.8) = 1.8, so 1440x1080
  // with 240 pixels left on either side.
  box.scale = std::min(static_cast<double>(output_width) / scene_width,
                       static_cast<double>(output_height) / scene_height);
  box.width = scene_width * box.scale;
  box.height = scene_height * box.scale;
  box.left = (output_width - box.width) / 2;
  box.top = (output_height - box.height) / 2;
  return box;
}

std::optional<ScenePoint> to_scene(const Letterbox& box, double output_x, double output_y) {
  if (box.scale <= 0) return std::nullopt;
  const double dx = output_x - box.left;
  const double dy = output_y - box.top;
  if (dx < 0 || dy < 0 || dx >= box.width || dy >= box.height) return std::nullopt;
  return ScenePoint{dx / box.scale, dy / box.scale};
}

}  // namespace platform::sdl
