#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/paint/graphics.hpp"
#include "platform/headless/headless.hpp"

namespace app {

class BusyDay;

// `?bench=1`: the busy day-20 floor of the native benchmarks, one step and one picture per
// animation frame, each timed; after a warm-up the figures go to the console and the page. The
// page's clock counts in steps of 0.1 ms or so (browsers coarsen it): the means over many frames
// are the figures to read.
class BrowserBench {
 public:
  BrowserBench(SDL_Window* window, SDL_Renderer* renderer);
  ~BrowserBench();

  // False once the figures are out.
  bool frame();

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<BusyDay> day_;
  platform::headless::StreamLog log_{true};
  paint::Graphics graphics_;
  std::vector<double> step_ms_, submit_ms_, paint_ms_, frame_ms_;
  double last_frame_start_ = 0;
  int frames_ = 0;
};

}  // namespace app
