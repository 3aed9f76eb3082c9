// What a frame costs the processor with software drawing, the slowest way the game is shown.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/paint/graphics.hpp"
#include "app/window_setup.hpp"
#include "busy_day.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

namespace sdl = platform::sdl;

// A hidden window drawn in software, at the scene's size times `zoom`.
struct Screen {
  std::unique_ptr<sdl::VideoSystem> video;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  platform::headless::StreamLog log{false};

  explicit Screen(benchmark::State& state, int zoom = 1) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    video = sdl::VideoSystem::start(error);
    if (!video) {
      state.SkipWithError(("no video: " + error).c_str());
      return;
    }
    window.reset(SDL_CreateWindow("bench", 0, 0, app::kSceneWidth * zoom, app::kSceneHeight * zoom,
                                  SDL_WINDOW_HIDDEN));
    if (window) renderer = sdl::make_renderer(window.get(), {.software_only = true}, log);
    if (!renderer) state.SkipWithError("no renderer");
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  Screen screen(state);
  if (!screen.renderer) return;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(screen.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer.get());
    SDL_RenderPresent(screen.renderer.get());
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// Day 20 with five seated customers and coins in the air, at the scene's size and at twice it
// (a hi-DPI screen, where every picture is rasterised at double size).
void BM_BusyDayFrame(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  bench_support::BusyDay day;
  engine::World& world = day.world();
  app::paint::Graphics graphics(screen.renderer.get(), world.sprites(),
                                app::graphics_paths(app::data_roots(), screen.log), screen.log);
  const auto box = sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight * zoom,
                                      app::kSceneWidth, app::kSceneHeight);
  graphics.paint_frame(world.draw(), box);  // rasterise the pictures before timing
  for (auto _ : state) {
    graphics.paint_frame(world.draw(), box);
    SDL_RenderPresent(screen.renderer.get());
  }
  const auto list = world.draw();
  state.counters["sprites"] = static_cast<double>(list.sprites.size() + list.texts.size());
  state.counters["sparks"] = static_cast<double>(list.particles.size());
}
BENCHMARK(BM_BusyDayFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
