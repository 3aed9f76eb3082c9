// What a frame costs the processor with software drawing, the slowest way the game is shown.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/session.hpp"
#include "app/window_setup.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/graphics.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace {

namespace sdl = platform::sdl;

// A hidden window drawn in software at the scene's own size.
struct Screen {
  std::unique_ptr<sdl::VideoSystem> video;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  platform::headless::StreamLog log{false};

  explicit Screen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    video = sdl::VideoSystem::start(error);
    if (!video) {
      state.SkipWithError(("no video: " + error).c_str());
      return;
    }
    window.reset(
        SDL_CreateWindow("bench", 0, 0, app::kSceneWidth, app::kSceneHeight, SDL_WINDOW_HIDDEN));
    if (window) renderer = sdl::make_renderer(window.get(), {.software_only = true}, log);
    if (!renderer) state.SkipWithError("no renderer");
  }
};

// The busiest scene the game can show so far.
// TODO(lead): once the floor exists, open day 20 with five customers seated here.
std::unique_ptr<app::Session> busy_session(platform::Audio& audio, platform::Device& device,
                                           platform::Log& log) {
  app::SessionSettings settings;
  settings.data_dir = std::filesystem::temp_directory_path() / "trayrush-bench";
  settings.seed = 1;
  auto session = std::make_unique<app::Session>(settings, &audio, &device, &log);
  session->boot();
  session->world().step();
  return session;
}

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

void BM_BusyFrame(benchmark::State& state) {
  Screen screen(state);
  if (!screen.renderer) return;
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  const auto session = busy_session(audio, device, screen.log);
  engine::World& world = session->world();
  sdl::Graphics graphics(screen.renderer.get(), session->data().sprites, app::graphics_paths(),
                         screen.log);
  const auto box =
      sdl::fit_letterbox(app::kSceneWidth, app::kSceneHeight, app::kSceneWidth, app::kSceneHeight);
  graphics.paint_frame(world.draw(), box);  // rasterise the pictures before timing
  for (auto _ : state) {
    graphics.paint_frame(world.draw(), box);
    SDL_RenderPresent(screen.renderer.get());
  }
  state.counters["sprites"] = static_cast<double>(world.draw().sprites.size());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
