#pragma once

#include <optional>

namespace platform::sdl {

struct ScenePoint {
  double x = 0, y = 0;
};

// Where the scene sits in the output: its top-left corner in output pixels and how many output
// pixels one scene unit covers. Whatever is left over is the black bars.
struct Letterbox {
  double left = 0, top = 0;
  double scale = 1;
  double width = 0, height = 0;  // of the scene, in output pixels
  bool operator==(const Letterbox&) const = default;

  double to_output_x(double scene_x) const { return left + scene_x * scale; }
  double to_output_y(double scene_y) const { return top + scene_y * scale; }
};

// The largest scene that fits the output whole, centred.
Letterbox fit_letterbox(int output_width, int output_height, int scene_width, int scene_height);

// The scene point under an output pixel, or nothing when it falls in a bar.
std::optional<ScenePoint> to_scene(const Letterbox& box, double output_x, double output_y);

}  // namespace platform::sdl
