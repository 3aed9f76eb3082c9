#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.hpp"

namespace engine {

// A screen of the platform shown over the game (rating prompt, achievements, leaderboards). While
// it is open it takes every tap and the back key; the game runs on underneath.
struct Overlay {
  struct Button {
    double left, top, right, bottom;
    std::string url;  // opened when tapped; empty just closes
  };
  std::string name;
  std::string sprite;
  double x = 427, y = 240;
  std::vector<LabelDraw> labels;
  std::vector<Button> buttons;
  bool close_on_any_tap = false;
};

}  // namespace engine
