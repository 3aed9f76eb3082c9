// What a screen at rest costs the processor: the game's window on the main menu and on a paused
// floor, beside the bare SDL window presenting the same window at the same pace, both measured
// from outside by the frame probe in one run, with the offscreen driver and on an X server: the
// median of a few pairs of samples, with the lowest and highest ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "process_probe.hpp"

namespace {

// Measured well after the first present, once the pictures readied between frames are all made.
constexpr std::pair<double, double> kMeasuredMs{12000, 15000};
// The floor's pause button, in window pixels, a while after the day has opened.
constexpr char kPauseTap[] = "837,26@6000";

struct Rest {
  const char* name;
  std::vector<std::string> options;
  const char* taps;
};

const Rest kMenu{"menu", {}, ""};
const Rest kPausedFloor{"paused_floor", {"--day", "1"}, kPauseTap};

// The video driver, and the X server when it needs one. No sound device: the floor has none.
std::vector<std::pair<std::string, std::string>> environment(const std::string& driver,
                                                             const std::string& display) {
  std::vector<std::pair<std::string, std::string>> env{{"SDL_VIDEODRIVER", driver},
                                                       {"SDL_AUDIODRIVER", "none"}};
  if (!display.empty()) env.emplace_back("DISPLAY", display);
  return env;
}

bench::ProbeRun measure(std::vector<std::string> argv,
                        const std::vector<std::pair<std::string, std::string>>& env,
                        const std::string& taps) {
  bench::ProbeSetup setup;
  setup.argv = std::move(argv);
  setup.env = env;
  setup.taps = taps;
  setup.measure_ms = kMeasuredMs;
  return bench::run_probed(setup);
}

double cpu_ms_per_s(const bench::ProbeRun& run) {
  return run.cpu_s * 1e3 / run.measured_s;
}

// An odd count, so the median is one of them.
constexpr int kPairs = 3;

double median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

void rest_cpu(benchmark::State& state, const Rest& rest, const std::string& driver) {
  std::optional<bench::VirtualDisplay> x_server;
  std::string display;
  if (driver == "x11") {
    x_server.emplace();
    display = x_server->display();
    if (display.empty()) {
      state.SkipWithError(x_server->error().c_str());
      return;
    }
  }
  const auto env = environment(driver, display);
  // One sample a side is at the mercy of whatever else the machine runs at that moment: pairs of
  // samples, side by side in time and in turns which side goes first, each give a ratio.
  std::vector<double> game_ms, floor_ms, ratios, game_presents, floor_presents;
  bench::ProbeRun game, floor;
  for (auto _ : state) {
    for (int pair = 0; pair < kPairs; ++pair) {
      std::vector<std::string> argv{bench::game_binary(), "--data-dir",
                                    bench::fresh_data_dir(std::string("rest-") + rest.name)};
      argv.insert(argv.end(), rest.options.begin(), rest.options.end());
      const auto measure_game = [&] { game = measure(argv, env, rest.taps); };
      const auto measure_floor = [&] { floor = measure({bench::bare_window_binary()}, env, ""); };
      if (pair % 2 == 0) {
        measure_game();
        measure_floor();
      } else {
        measure_floor();
        measure_game();
      }
      for (const auto* run : {&game, &floor}) {
        if (!run->ok) {
          state.SkipWithError(run->error.c_str());
          return;
        }
      }
      game_ms.push_back(cpu_ms_per_s(game));
      floor_ms.push_back(cpu_ms_per_s(floor));
      ratios.push_back(game_ms.back() / floor_ms.back());
      game_presents.push_back(game.presents / game.measured_s);
      floor_presents.push_back(floor.presents / floor.measured_s);
    }
  }
  state.counters["cpu_ms_per_s"] = median(game_ms);
  state.counters["presents_per_s"] = median(game_presents);
  state.counters["floor_cpu_ms_per_s"] = median(floor_ms);
  state.counters["floor_presents_per_s"] = median(floor_presents);
  state.counters["ratio_x_to_floor"] = median(ratios);  // at most 1.5
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
  state.counters["ratio_target"] = 1.5;
  state.counters["pairs"] = static_cast<double>(ratios.size());
  state.SetLabel("game: " + game.renderer + "; floor: " + floor.renderer);
}

void register_all() {
  for (const Rest* rest : {&kMenu, &kPausedFloor}) {
    for (const char* driver : {"offscreen", "x11"}) {
      benchmark::RegisterBenchmark(
          (std::string("BM_RestCpu/") + rest->name + "/" + driver).c_str(),
          [rest, driver](benchmark::State& state) { rest_cpu(state, *rest, driver); })
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
}

const bool registered = (register_all(), true);

}  // namespace
