// What a frame costs the processor with software drawing, the slowest way the game is shown.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/busy_day.hpp"
#include "app/paint/graphics.hpp"
#include "app/scene_pictures.hpp"
#include "app/session.hpp"
#include "app/window_setup.hpp"
#include "core/globals.hpp"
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

  // The painter as the window makes it, with the game's own pictures and font.
  app::paint::Graphics painter(const engine::SpriteCatalogue& sprites) {
    return app::paint::Graphics(renderer.get(), sprites,
                                app::graphics_paths(app::data_roots(), log), log);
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

// Day 20 as played, frame after frame: five seated customers, about one coin in the air, and the
// player's taps on the floor (a ring of sparks each, one every half second as in a recorded day).
// The world steps between two painted frames, so no frame repeats the one before.
class PlayedFrames {
 public:
  static constexpr int kTapEvery = 30;  // steps between two taps, as the recorded day 20 has
  static constexpr int kPeriod = static_cast<int>(app::BusyDay::kChainEvery);

  engine::World& world() { return day_.world(); }

  const engine::DrawList& next() {
    if (++count_ % kTapEvery == 0) {
      const auto& spot = kFloorSpots[static_cast<size_t>(count_ / kTapEvery) % kFloorSpots.size()];
      world().queue_tap(spot.first, spot.second);
    }
    day_.step();
    list_ = world().draw();
    seated_ += core::globals(world()).clientes_sentados;
    coins_ += day_.coins();
    sparks_ += static_cast<double>(list_.particles.size());
    pictures_ += static_cast<double>(list_.sprites.size() + list_.texts.size() + list_.top.size());
    return list_;
  }

  void report(benchmark::State& state) const {
    const double n = std::max(1L, count_);
    state.counters["mean_seated"] = seated_ / n;
    state.counters["mean_coins"] = coins_ / n;
    state.counters["mean_sparks"] = sparks_ / n;
    state.counters["mean_pictures"] = pictures_ / n;
  }

 private:
  // Bare floor between the tables and the counter: a tap there only sparkles.
  static constexpr std::array<std::pair<double, double>, 4> kFloorSpots{
      {{230, 330}, {560, 320}, {700, 335}, {330, 345}}};

  app::BusyDay day_;
  engine::DrawList list_;
  long count_ = 0;
  double seated_ = 0, coins_ = 0, sparks_ = 0, pictures_ = 0;
};

platform::sdl::Letterbox box_of(int zoom) {
  return sdl::fit_letterbox(app::kSceneWidth * zoom, app::kSceneHeight * zoom, app::kSceneWidth,
                            app::kSceneHeight);
}

// Every picture the floor can show readied, as the window readies them between frames.
void ready(app::paint::Graphics& graphics, const platform::sdl::Letterbox& box) {
  graphics.paint_frame(engine::DrawList{}, box);  // the first frame sets the scale
  graphics.prepare([] { return true; });
}

// The played day at the scene's size and at twice it (a hi-DPI screen, where every picture is
// rasterised at double size).
void BM_BusyDayFrame(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  PlayedFrames play;
  app::paint::Graphics graphics = screen.painter(play.world().sprites());
  const auto box = box_of(zoom);
  ready(graphics, box);
  for (auto _ : state) {
    state.PauseTiming();
    const auto& list = play.next();
    state.ResumeTiming();
    graphics.paint_frame(list, box);
    SDL_RenderPresent(screen.renderer.get());
  }
  play.report(state);
}
BENCHMARK(BM_BusyDayFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Ten seconds of a busy day painted frame by frame after the window readied the floor's pictures,
// as it readies a scene's: pictures rasterised inside a frame (each one a dropped frame) must be
// none.
void BM_PlayedDayRasterisations(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  app::BusyDay day;
  engine::World& world = day.world();
  app::paint::Graphics graphics = screen.painter(world.sprites());
  const auto box = box_of(zoom);
  graphics.paint_frame(engine::DrawList{}, box);  // the window's first frame sets the scale
  app::ReadyPlan ready(world);
  ready.update(world);
  graphics.want(ready.wanted());
  graphics.prepare([] { return true; });
  const int before = graphics.made_in_frames();
  for (auto _ : state) {
    day.step();
    graphics.paint_frame(world.draw(), box);
    SDL_RenderPresent(screen.renderer.get());
  }
  state.counters["rasterised_in_frames"] = graphics.made_in_frames() - before;
  state.counters["pictures_ready"] = graphics.pictures_held();
  state.counters["picture_bytes"] = static_cast<double>(graphics.picture_bytes());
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
  app::BusyDay day;
  app::paint::Graphics graphics = screen.painter(day.world().sprites());
  const auto box = box_of(zoom);
  const auto list = floor_list(day.world().sprites());
  graphics.paint_frame(list, box);
  for (auto _ : state) {
    graphics.paint_frame(list, box);
    SDL_RenderPresent(screen.renderer.get());
  }
}
BENCHMARK(BM_FloorFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The played frames against their floor, timed in one run: at most twice. Each round paints one
// coin chain's period of play (the busy frames) and as many floor frames; the best round counts.
void BM_BusyFrameToFloor(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  PlayedFrames play;
  app::paint::Graphics graphics = screen.painter(play.world().sprites());
  const auto box = box_of(zoom);
  ready(graphics, box);
  const auto floor = floor_list(play.world().sprites());
  using Clock = std::chrono::steady_clock;
  // The busy frames as the window paints and shows them: only what changed since the frame
  // before, where the renderer keeps its pixels. The floor is painted and shown whole.
  double painted_share = 0;
  const auto busy_frame = [&](engine::DrawList list) {
    const auto start = Clock::now();
    const app::paint::Painted painted = graphics.paint_changes(std::move(list), box);
    app::paint::present(screen.renderer.get(), painted);
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    double pixels = 0;
    for (const SDL_Rect& r : painted.rects) pixels += static_cast<double>(r.w) * r.h;
    painted_share += painted.whole ? 1 : pixels / (box.width * box.height);
    return spent;
  };
  const auto floor_frame = [&] {
    const auto start = Clock::now();
    graphics.paint_frame(floor, box);
    SDL_RenderPresent(screen.renderer.get());
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double best_busy = 1e9, best_floor = 1e9;
  int busy_frames = 0;
  for (auto _ : state) {
    double busy = 0, bare = 0;
    for (int i = 0; i < PlayedFrames::kPeriod; ++i) busy += busy_frame(play.next());
    for (int i = 0; i < PlayedFrames::kPeriod; ++i) bare += floor_frame();
    busy_frames += PlayedFrames::kPeriod;
    best_busy = std::min(best_busy, busy / PlayedFrames::kPeriod);
    best_floor = std::min(best_floor, bare / PlayedFrames::kPeriod);
  }
  state.counters["busy_painted_share"] = painted_share / std::max(1, busy_frames);
  play.report(state);
  state.counters["busy_us"] = best_busy * 1e6;
  state.counters["floor_us"] = best_floor * 1e6;
  state.counters["ratio_busy_to_floor"] = best_busy / best_floor;
  state.counters["floor_ratio"] = 2;  // at most
}
BENCHMARK(BM_BusyFrameToFloor)->Arg(1)->Arg(2)->Iterations(6)->Unit(benchmark::kMillisecond);

// The main menu at rest, its title breathing, frame after frame with the world stepped between
// two frames, beside the empty frame (a clear and a present) timed alike in the same run.
void BM_MenuFrame(benchmark::State& state) {
  const auto zoom = static_cast<int>(state.range(0));
  Screen screen(state, zoom);
  if (!screen.renderer) return;
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  app::SessionSettings settings;
  settings.seed = 1;
  app::Session session(settings, &audio, &device, &screen.log);
  session.boot();
  engine::World& world = session.world();
  // Past the splash and the menu's pop-ins: the title breathes at its full pace.
  for (int i = 0; i < 900; ++i) world.step();
  app::paint::Graphics graphics = screen.painter(world.sprites());
  const auto box = box_of(zoom);
  graphics.paint_frame(engine::DrawList{}, box);
  app::ReadyPlan ready(world);
  ready.update(world);
  graphics.want(ready.wanted());
  graphics.prepare([] { return true; });
  using Clock = std::chrono::steady_clock;
  constexpr int kBreath = 160;  // steps of one breath of the title
  double best_menu = 1e9, best_empty = 1e9;
  for (auto _ : state) {
    double menu = 0, empty = 0;
    for (int i = 0; i < kBreath; ++i) {
      world.step();
      const engine::DrawList list = world.draw();
      const auto start = Clock::now();
      graphics.paint_frame(list, box);
      SDL_RenderPresent(screen.renderer.get());
      menu += std::chrono::duration<double>(Clock::now() - start).count();
    }
    for (int i = 0; i < kBreath; ++i) {
      const auto start = Clock::now();
      SDL_SetRenderDrawColor(screen.renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(screen.renderer.get());
      SDL_RenderPresent(screen.renderer.get());
      empty += std::chrono::duration<double>(Clock::now() - start).count();
    }
    best_menu = std::min(best_menu, menu / kBreath);
    best_empty = std::min(best_empty, empty / kBreath);
  }
  state.counters["menu_us"] = best_menu * 1e6;
  state.counters["floor_us"] = best_empty * 1e6;
  state.counters["ratio_menu_to_floor"] = best_menu / best_empty;
  state.counters["rasterised_in_frames"] = graphics.made_in_frames();
}
BENCHMARK(BM_MenuFrame)->Arg(1)->Arg(2)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
