// How long the game takes to start, each beside its floor in the same run: headless against a bare
// C++ program reading the same script, and in its window to the first frame against the bare SDL
// window, with a sound device and without one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "process_probe.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Env = std::vector<std::pair<std::string, std::string>>;

double monotonic_s() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Finished {
  bool ok = false;
  double ms = 0;  // from the spawn to the end
};

// Runs a program to its end, its standard error into `err` (or nowhere).
Finished run_to_end(std::vector<std::string> argv, const Env& extra, const std::string& err = "") {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
  std::vector<char*> argv_p, env_p;
  for (auto& a : argv) argv_p.push_back(a.data());
  for (auto& e : env) env_p.push_back(e.data());
  argv_p.push_back(nullptr);
  env_p.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.empty() ? "/dev/null" : err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const double start = monotonic_s();
  const int failed = posix_spawn(&pid, argv_p[0], &files, nullptr, argv_p.data(), env_p.data());
  posix_spawn_file_actions_destroy(&files);
  Finished run;
  if (failed != 0) return run;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.ms = (monotonic_s() - start) * 1e3;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The shared libraries a run loads, as the dynamic loader counts them (each one it starts).
int libraries_loaded(const std::vector<std::string>& argv) {
  const fs::path err = fs::temp_directory_path() / ("trayrush-libs-" + std::to_string(getpid()));
  if (!run_to_end(argv, {{"LD_DEBUG", "libs"}}, err.string()).ok) return -1;
  std::ifstream in(err);
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("calling init: ") != std::string::npos) ++count;
  }
  fs::remove(err);
  return count;
}

void BM_HeadlessLaunch(benchmark::State& state) {
  const fs::path script = fs::temp_directory_path() / "trayrush-launch-quit.script";
  std::ofstream(script) << "quit\n";
  const auto game = [&script] {
    return std::vector<std::string>{bench::game_binary(), "--headless",
                                    "--script",           script.string(),
                                    "--data-dir",         bench::fresh_data_dir("headless")};
  };
  const std::vector<std::string> floor{TRAYRUSH_BARE_PROGRAM, "--script", script.string()};
  double launch = 1e9, floor_ms = 1e9;
  for (auto _ : state) {
    // The fastest of several runs: the machine's noise only ever adds.
    const Finished g = run_to_end(game(), {});
    const Finished f = run_to_end(floor, {});
    if (!g.ok || !f.ok) {
      state.SkipWithError(g.ok ? "the bare program failed" : "the game failed");
      return;
    }
    launch = std::min(launch, g.ms);
    floor_ms = std::min(floor_ms, f.ms);
  }
  state.counters["launch_ms"] = launch;
  state.counters["floor_ms"] = floor_ms;
  state.counters["over_floor_ms"] = launch - floor_ms;
  state.counters["ratio_to_floor"] = launch / floor_ms;
  state.counters["libraries"] = libraries_loaded(game());
  state.counters["floor_libraries"] = libraries_loaded(floor);
}
BENCHMARK(BM_HeadlessLaunch)->Iterations(30)->Unit(benchmark::kMillisecond);

// Launch to the first frame, best of the iterations, on the offscreen driver (0) or an X server
// of its own (1). A sound device that opens is SDL's dummy one; one that fails is ALSA on a
// device that is not there, as on a machine without a sound card.
void BM_LaunchToFirstFrame(benchmark::State& state) {
  const bool x11 = state.range(0) == 1;
  std::optional<bench::VirtualDisplay> display;
  Env video{{"SDL_VIDEODRIVER", "offscreen"}};
  if (x11) {
    display.emplace();
    if (display->display().empty()) {
      state.SkipWithError(display->error().c_str());
      return;
    }
    video = {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display->display()}};
  }
  const auto with = [&video](Env more) {
    more.insert(more.begin(), video.begin(), video.end());
    return more;
  };
  const Env sound = with({{"SDL_AUDIODRIVER", "dummy"}});
  const Env no_sound = with({{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "trayrush-no-such-device"}});
  const auto first_frame = [](const std::string& program, const Env& env, bool game) {
    bench::ProbeSetup setup;
    setup.argv = {program};
    if (game) setup.argv.insert(setup.argv.end(), {"--data-dir", bench::fresh_data_dir("launch")});
    setup.env = env;
    setup.quit_at_first_present = true;
    return bench::run_probed(setup);
  };
  double floor_ms = 1e9, sound_ms = 1e9, no_sound_ms = 1e9;
  std::string renderers;
  for (auto _ : state) {
    const bench::ProbeRun f = first_frame(bench::bare_window_binary(), sound, false);
    const bench::ProbeRun s = first_frame(bench::game_binary(), sound, true);
    const bench::ProbeRun n = first_frame(bench::game_binary(), no_sound, true);
    for (const auto* run : {&f, &s, &n}) {
      if (!run->ok) {
        state.SkipWithError(run->error.c_str());
        return;
      }
    }
    floor_ms = std::min(floor_ms, f.launch_ms);
    sound_ms = std::min(sound_ms, s.launch_ms);
    no_sound_ms = std::min(no_sound_ms, n.launch_ms);
    renderers = "game: " + s.renderer + "; floor: " + f.renderer;
  }
  state.SetLabel(renderers);
  state.counters["floor_ms"] = floor_ms;
  state.counters["with_sound_ms"] = sound_ms;
  state.counters["without_sound_ms"] = no_sound_ms;
  state.counters["over_floor_with_sound_ms"] = sound_ms - floor_ms;
  state.counters["over_floor_without_sound_ms"] = no_sound_ms - floor_ms;
  state.counters["allowed_over_floor_ms"] = 60;  // at most
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->ArgName("x11")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace
