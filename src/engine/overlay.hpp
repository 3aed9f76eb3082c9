#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/scene_geometry.hpp"

namespace engine {

class World;

// A screen of the platform shown over the game (rating prompt, achievements, leaderboards). While
// it is open it takes every tap and the back key; the game runs on underneath. It belongs to the
// scene it was opened in and closes when that scene ends.
struct Overlay {
  struct Button {
    double left, top, right, bottom;
    std::string url;  // opened when tapped; empty just closes
    // Run once the screen has closed (it may open another).
    std::function<void(World&)> then = nullptr;
  };
  // A picture on the screen, over its board.
  struct Picture {
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0;
    double scale = 1, alpha = 1;
  };
  std::string name;
  std::string sprite;
  double x = kSceneCentreX, y = kSceneCentreY;
  std::vector<Picture> pictures;
  std::vector<LabelDraw> labels;
  std::vector<Button> buttons;
  bool close_on_any_tap = false;
};

}  // namespace engine
