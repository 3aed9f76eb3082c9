// Verifying a played day 20 in process, as the server does for every day posted, beside its
// floor: the same day replayed headless through the script runner in process, which steps the
// same world and checks nothing. Goal: at least 200 verified days a second on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/script.hpp"
#include "app/session.hpp"
#include "platform/headless/headless.hpp"
#include "replay/replay_text.hpp"
#include "replay/verify.hpp"

namespace {

std::string fixture_script() {
  std::ifstream in(std::string(TRAYRUSH_FIXTURES) + "/day20.script");
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct HeadlessDay {
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  platform::headless::StreamLog log{false};
  std::optional<replay::Replay> kept;
  std::unique_ptr<app::Session> session;

  HeadlessDay() {
    app::SessionSettings settings;
    settings.seed = 20;
    settings.day = 20;
    settings.day_played = [this](const replay::Replay& day) {
      if (!kept) kept = day;
    };
    session = std::make_unique<app::Session>(settings, &audio, &device, &log);
    session->boot();
  }

  // The script's lines up to the day's result, as --headless --script runs them.
  void play(const std::string& script) {
    std::ostringstream out, err;
    app::ScriptRunner runner(session->world(), out, err,
                             [](const std::string&) { return std::optional<std::string>(); });
    std::istringstream in(script);
    runner.run(in, false);
  }
};

// The fixture's day as the game keeps it.
const std::string& played_day20() {
  static const std::string text = [] {
    HeadlessDay day;
    day.play(fixture_script());
    return day.kept ? replay::write_replay(*day.kept) : std::string();
  }();
  return text;
}

// The replay's own inputs as a script: the same steps and taps, through the script runner.
std::string as_script(const std::string& replay) {
  std::istringstream in(replay);
  std::string out;
  bool inputs = false;
  for (std::string line; std::getline(in, line);) {
    inputs = inputs || line.rfind("step", 0) == 0;
    if (inputs) out += line + "\n";
  }
  return out;
}

void BM_VerifyPlayedDay(benchmark::State& state) {
  const std::string& text = played_day20();
  if (text.empty()) {
    state.SkipWithError("the fixture's day 20 came to no result");
    return;
  }
  const std::string script = as_script(text);
  double verify = 1e9, floor = 1e9;
  long steps = 0;
  for (auto _ : state) {
    // The fastest of the runs: the machine's noise only ever adds.
    auto start = std::chrono::steady_clock::now();
    const replay::Verdict verdict = replay::verify_replay(text);
    verify = std::min(
        verify, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!verdict.valid()) {
      state.SkipWithError(verdict.reason.c_str());
      return;
    }
    steps = verdict.steps;
    start = std::chrono::steady_clock::now();
    HeadlessDay day;
    day.play(script);
    floor = std::min(
        floor, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(day.kept);
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["verify_ms"] = verify * 1e3;
  state.counters["days_per_s"] = 1 / verify;
  state.counters["floor_days_per_s"] = 1 / floor;
  state.counters["goal_days_per_s"] = 200;
  state.counters["ratio_to_floor"] = floor / verify;
}
BENCHMARK(BM_VerifyPlayedDay)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
