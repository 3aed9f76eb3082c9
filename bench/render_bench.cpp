// What a frame costs the processor with software drawing, the slowest way the game is shown.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Ten seconds of a busy day painted frame by frame after the window readied its pictures:
// pictures rasterised inside a frame (each one a dropped frame) must be none.
void BM_PlayedDayRasterisations(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  bench_support::BusyDay day;
  engine::World& world = day.world();
  app::paint::Graphics graphics(screen.renderer.get(), world.sprites(),
                                app::graphics_paths(app::data_roots(), screen.log), screen.log);
  const auto box = sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight * zoom,
                                      app::kSceneWidth, app::kSceneHeight);
  graphics.paint_frame(engine::DrawList{}, box);  // the window's first frame sets the scale
  graphics.prepare([] { return true; });
  const int before = graphics.made_in_frames();
  for (auto _ : state) {
    day.step();
    graphics.paint_frame(world.draw(), box);
    SDL_RenderPresent(screen.renderer.get());
  }
  state.counters["rasterised_in_frames"] = graphics.made_in_frames() - before;
  state.counters["floor"] = 0;  // at most
}
BENCHMARK(BM_PlayedDayRasterisations)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// The floor of a game frame with the same renderer: one opaque picture over the whole scene.
engine::DrawList floor_list(const engine::SpriteCatalogue& sprites) {
  engine::DrawList list;
  list.sprites.push_back({sprites.find("fondo_juego"), 0, 0, 0, 1, 1, 0, 1, 0xFFFFFF});
  return list;
}

void BM_FloorFrame(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  bench_support::BusyDay day;
  app::paint::Graphics graphics(screen.renderer.get(), day.world().sprites(),
                                app::graphics_paths(app::data_roots(), screen.log), screen.log);
  const auto box = sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight * zoom,
                                      app::kSceneWidth, app::kSceneHeight);
  const auto list = floor_list(day.world().sprites());
  graphics.paint_frame(list, box);
  for (auto _ : state) {
    graphics.paint_frame(list, box);
    SDL_RenderPresent(screen.renderer.get());
  }
}
BENCHMARK(BM_FloorFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The busy frame against its floor, timed in one run: at most twice.
void BM_BusyFrameToFloor(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  bench_support::BusyDay day;
  engine::World& world = day.world();
  app::paint::Graphics graphics(screen.renderer.get(), world.sprites(),
                                app::graphics_paths(app::data_roots(), screen.log), screen.log);
  const auto box = sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight * zoom,
                                      app::kSceneWidth, app::kSceneHeight);
  const auto busy = world.draw();
  const auto floor = floor_list(world.sprites());
  const auto seconds_of = [&](const engine::DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
      graphics.paint_frame(list, box);
      SDL_RenderPresent(screen.renderer.get());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 20;
  };
  seconds_of(busy);  // every picture rasterised before timing
  double best_busy = 1e9, best_floor = 1e9;
  for (auto _ : state) {
    best_busy = std::min(best_busy, seconds_of(busy));
    best_floor = std::min(best_floor, seconds_of(floor));
  }
  state.counters["busy_us"] = best_busy * 1e6;
  state.counters["floor_us"] = best_floor * 1e6;
  state.counters["ratio_busy_to_floor"] = best_busy / best_floor;
  state.counters["floor_ratio"] = 2;  // at most
}
BENCHMARK(BM_BusyFrameToFloor)->Arg(1)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
