#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/sprite_catalogue.hpp"

#include "platform/words.hpp"

namespace app::watch {

// A rectangle of the scene a control takes its taps in.
struct Area {
  double left, top, right, bottom;
  bool contains(double x, double y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

// The bar over a replay being watched: it belongs to the watcher, not to the day, so it is drawn
// over the floor's picture and never enters the replayed world.
enum class BarControl { Back, Pause, Speed1, Speed2, Speed4, Share };

struct BarButton {
  BarControl control;
  Area area;
};

// Finger-sized: 72 scene pixels are 54 CSS pixels on a 640 x 360 phone.
inline constexpr double kBarButtonSize = 72;
inline constexpr double kBarHeight = 80;

// The bar's buttons, left to right; the share button only where the page can share.
std::vector<BarButton> bar_buttons(bool with_share);
std::optional<BarControl> bar_control_at(double x, double y, bool with_share);

struct BarState {
  bool paused = false;
  int speed = 1;
  long elapsed_steps = 0;
  long length_steps = 0;
  int day = 1;
  bool with_share = false;
  std::string note;  // a word after sharing ("Link copied")
  const platform::Words* words = nullptr;
};

// "m:ss" of a count of steps.
std::string clock_text(long steps);

// The pictures the bar is drawn with, to ready before it shows.
struct BarPictures {
  engine::SpriteId strip = engine::kNoSprite;
  engine::SpriteId button = engine::kNoSprite;
  explicit BarPictures(const engine::SpriteCatalogue& sprites);
};

// Adds the bar over everything the world drew (its pictures in `top`, its words as labels).
void draw_bar(const BarState& state, const BarPictures& pictures, engine::DrawList& out);

}  // namespace app::watch
