/*
 * Runs one step and one painted picture of a busy day per call of frame(), keeping the times of
 * each in four lists. Once the timed frames are done, the same call runs a long loop of bare
 * steps, sums up the lists and publishes the figures as JSON to the log and the page.
 */
#include "app/web/browser_bench.hpp"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "app/busy_day.hpp"
#include "app/window_setup.hpp"
#include "platform/web/browser_page.hpp"

namespace app {

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 600;
constexpr int kLoopSteps = 3000;

// Sorts its own copy, so the caller's list keeps its order. The list must not be empty. Ranks are
// cut down, not interpolated: of 600 times the median is index 299 and p95 index 569.
nlohmann::ordered_json summary(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[static_cast<size_t>(q * (ms.size() - 1))]; };
  return {{"mean", std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size())},
          {"median", at(0.5)},
          {"p95", at(0.95)},
          {"max", ms.back()}};
}

}  // namespace

BrowserBench::BrowserBench(SDL_Window*, SDL_Renderer* renderer)
    : renderer_(renderer),
      day_(std::make_unique<BusyDay>()),
      graphics_(renderer, day_->world().sprites(), graphics_paths(data_roots(), log_), log_) {}

// Defined here because the header only declares BusyDay, and unique_ptr needs the whole type to
// delete it.
BrowserBench::~BrowserBench() = default;

bool BrowserBench::frame() {
  // Calls after the end stay harmless: the figures are not taken or published twice.
  if (frames_ >= kWarmUpFrames + kTimedFrames) return false;
  const double start = emscripten_get_now();
  day_->step();
  const double stepped = emscripten_get_now();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  graphics_.paint_frame(day_->world().draw(),
                        platform::sdl::fit_letterbox(w, h, kSceneWidth, kSceneHeight));
  SDL_RenderPresent(renderer_);
  const double submitted = emscripten_get_now();
  // Reading one pixel back waits for the graphics processor to finish the picture.
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  const double painted = emscripten_get_now();
  if (frames_ >= kWarmUpFrames) {
    step_ms_.push_back(stepped - start);
    submit_ms_.push_back(submitted - stepped);
    // Counted from the end of the step, so it includes the submit time as well as the wait for the
    // pixel.
    paint_ms_.push_back(painted - stepped);
    frame_ms_.push_back(start - last_frame_start_);
  }
  // Kept during the warm-up too, so that the first timed frame has a real interval.
  last_frame_start_ = start;
  if (++frames_ < kWarmUpFrames + kTimedFrames) return true;
  // The same steps back to back, long enough for the coarse clock to time one exactly.
  const double loop_start = emscripten_get_now();
  for (int i = 0; i < kLoopSteps; ++i) day_->step();
  // Milliseconds for the whole loop become microseconds per step: 300 ms over 3000 steps gives
  // 100.
  const double loop_us = (emscripten_get_now() - loop_start) * 1000.0 / kLoopSteps;
  nlohmann::ordered_json figures;
  figures["frames"] = kTimedFrames;
  figures["canvas"] = {w, h};
  figures["step_ms"] = summary(step_ms_);
  figures["step_in_a_loop_us"] = loop_us;
  figures["submit_ms"] = summary(submit_ms_);
  figures["paint_ms"] = summary(paint_ms_);
  figures["frame_interval_ms"] = summary(frame_ms_);
  const std::string text = figures.dump();
  log_.line("bench: " + text);
  platform::web::publish_bench(text);
  return false;
}

}  // namespace app
