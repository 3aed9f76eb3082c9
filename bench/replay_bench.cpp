// A played day 20 replayed through the real binary's --script, as a bot or a bug report would,
// beside the same launch with nothing to replay: the difference is the cost of the steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kFixtures = TRAYRUSH_FIXTURES;

long steps_in(const std::filesystem::path& script) {
  std::ifstream in(script);
  long steps = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command;
    long n = 1;
    if (words >> command && command == "step") {
      words >> n;
      steps += n;
    }
  }
  return steps;
}

// The saved game goes to memory where the machine offers it: the day's end saves three times,
// each with two fsyncs, and what a disk takes for those is the disk's figure, not the step's.
std::filesystem::path saved_game_dir() {
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const auto base = std::filesystem::is_directory(memory, error)
                        ? memory
                        : std::filesystem::temp_directory_path();
  return base / "trayrush-replay-bench";
}

// Wall time of one run of the binary, headless, on a fresh saved folder.
double seconds_of(const std::string& script) {
  const auto dir = saved_game_dir();
  std::filesystem::remove_all(dir);
  const std::string command = std::string(TRAYRUSH_BINARY) + " --headless --seed 20 --day 20 " +
                              "--data-dir " + dir.string() + " --script " + script +
                              " >/dev/null 2>&1";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReplayPlayedDay20(benchmark::State& state) {
  const auto day = kFixtures / "day20.script";
  const auto nothing = std::filesystem::temp_directory_path() / "trayrush-quit.script";
  std::ofstream(nothing) << "quit\n";
  const long steps = steps_in(day);
  double replay = 1e9, launch = 1e9;
  for (auto _ : state) {
    // The fastest of several runs: the machine's noise only ever adds.
    replay = std::min(replay, seconds_of(day.string()));
    launch = std::min(launch, seconds_of(nothing.string()));
  }
  if (replay < 0 || launch < 0) {
    state.SkipWithError("the binary failed");
    return;
  }
  const double rate = static_cast<double>(steps) / std::max(replay - launch, 1e-9);
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["saved_in_memory"] = saved_game_dir().parent_path() == "/dev/shm" ? 1 : 0;
  state.counters["launch_ms"] = launch * 1e3;
  state.counters["replay_ms"] = replay * 1e3;
  state.counters["steps_per_s"] = rate;
  state.counters["floor_steps_per_s"] = 1e6;
  state.counters["ratio_to_floor"] = rate / 1e6;  // at least 1
}
BENCHMARK(BM_ReplayPlayedDay20)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
