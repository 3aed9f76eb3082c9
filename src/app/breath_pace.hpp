#pragma once

#include <optional>

#include "engine/draw_list.hpp"

namespace app {

// How often a picture that only changes its size (the menu's breathing title) repaints the
// browser's canvas: each repaint costs a slow phone the damage's painting and the page a new
// frame to show, every frame of an idle menu. The breath is drawn at every size the rules give
// it, just not every one of them; any other change is painted at once.
class BreathPace {
 public:
  explicit BreathPace(double interval_ms) : interval_ms_(interval_ms) {}

  // Whether `list` is to be painted at `now_ms`; a list that is, is taken as painted.
  bool due(const engine::DrawList& list, double now_ms);
  // The output shows something else now: the next list is painted whatever it is.
  void forget() { painted_.reset(); }

 private:
  double interval_ms_;
  std::optional<engine::DrawList> painted_;
  double painted_at_ = 0;
};

// Whether the two lists paint the same pictures in the same places but for the sizes of some,
// each within a few hundredths of the other.
bool only_sizes_differ(const engine::DrawList& a, const engine::DrawList& b);

}  // namespace app
