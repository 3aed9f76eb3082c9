// The game's peak memory through the menu and into a day, beside the bare SDL window under the
// same video driver: at most 40 MiB more. The floor loads no GL at all (--no-gl): a floor that
// chose its renderer as the game does would carry whatever that choice costs, and hide it. The
// limit holds the game's own process; its peak with the GL probe's child (a moment at launch,
// the GL driver's whole cost where it is a software one) is shown beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "process_probe.hpp"
#include "restaurant/layout.hpp"

namespace {

constexpr double kAllowedOverFloorMib = 40;

// Milliseconds after the first present: the boot scene lasts 3.5 s (longer on a busy machine, so
// Play is pressed three times; a press during the curtain changes nothing), Play opens the floor
// behind the curtain, the telephone's panel opens and closes, the day pauses and goes on.
constexpr double kPlayAt = 5000, kPhoneAt = 12000, kPanelClosedAt = 14000, kPauseAt = 16000,
                 kResumeAt = 18000, kEndAt = 22000;

std::string taps() {
  std::ostringstream out;
  const auto tap = [&out](double x, double y, double at) {
    if (out.tellp() > 0) out << ';';
    out << static_cast<int>(x) << ',' << static_cast<int>(y) << '@' << static_cast<int>(at);
  };
  for (int i = 0; i < 3; ++i) tap(427, 320, kPlayAt + 1000 * i);  // Play
  tap(restaurant::kTelephoneX, restaurant::kTelephoneY, kPhoneAt);
  tap(837, 31, kPanelClosedAt);  // the panel's close button
  tap(restaurant::kPauseButtonX, restaurant::kPauseButtonY, kPauseAt);
  tap(427, 240, kResumeAt);  // the pause panel
  return out.str();
}

enum class Driver { Offscreen, X11 };
enum class Sound { Device, None };

std::vector<std::pair<std::string, std::string>> video_env(Driver driver,
                                                           const std::string& display) {
  if (driver == Driver::Offscreen) return {{"SDL_VIDEODRIVER", "offscreen"}};
  return {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display}};
}

void BM_PeakMemory(benchmark::State& state) {
  const auto driver = static_cast<Driver>(state.range(0));
  const auto sound = static_cast<Sound>(state.range(1));
  std::unique_ptr<bench::VirtualDisplay> x_server;
  std::string display;
  if (driver == Driver::X11) {
    x_server = std::make_unique<bench::VirtualDisplay>();
    display = x_server->display();
    if (display.empty()) {
      state.SkipWithError(("no X server for the X11 figure: " + x_server->error()).c_str());
      return;
    }
  }
  for (auto _ : state) {
    bench::ProbeSetup game;
    game.argv = {bench::game_binary(), "--data-dir", bench::fresh_data_dir("peak-memory")};
    game.env = video_env(driver, display);
    // The dummy driver is a sound device that plays nowhere; a driver that does not exist is none.
    game.env.emplace_back("SDL_AUDIODRIVER", sound == Sound::Device ? "dummy" : "none");
    game.taps = taps();
    game.measure_ms = std::make_pair(kEndAt - 1000, kEndAt);
    const bench::ProbeRun played = bench::run_probed(game);

    bench::ProbeSetup bare;
    bare.argv = {bench::bare_window_binary(), "--no-gl"};
    bare.env = video_env(driver, display);
    // Its memory stands still from its first frames on.
    bare.measure_ms = std::make_pair(4000.0, 5000.0);
    const bench::ProbeRun floor = bench::run_probed(bare);
    if (!played.ok || !floor.ok) {
      state.SkipWithError((played.ok ? floor.error : played.error).c_str());
      return;
    }
    state.counters["peak_mib"] = played.own_peak_mib;
    state.counters["with_children_peak_mib"] = played.peak_mib;
    state.counters["floor_mib"] = floor.peak_mib;
    state.counters["over_floor_mib"] = played.own_peak_mib - floor.peak_mib;
    state.counters["floor_over_mib"] = kAllowedOverFloorMib;  // at most
    state.SetLabel("game: " + played.renderer + "; floor: " + floor.renderer);
  }
}
BENCHMARK(BM_PeakMemory)
    ->ArgNames({"x11", "no_sound"})
    ->Args({static_cast<int>(Driver::Offscreen), static_cast<int>(Sound::Device)})
    ->Args({static_cast<int>(Driver::Offscreen), static_cast<int>(Sound::None)})
    ->Args({static_cast<int>(Driver::X11), static_cast<int>(Sound::Device)})
    ->Args({static_cast<int>(Driver::X11), static_cast<int>(Sound::None)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
