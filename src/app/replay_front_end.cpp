/*
 * Handles recorded days without a window: one function checks a replay file and prints the verdict
 * as JSON, the other plays a replay under a script's control. Both return the process's exit
 * status and expect their file option to be set already.
 */
#include <iostream>

#include "app/front_ends.hpp"
#include "app/script.hpp"
#include "platform/headless/headless.hpp"
#include "replay/rules.hpp"
#include "replay/showing.hpp"
#include "replay/verify.hpp"

namespace app {

int run_verify(const Options& options) {
  const replay::Verdict verdict = replay::verify_replay_file(*options.verify);
  std::cout << replay::verdict_json(verdict) << '\n' << std::flush;
  if (verdict.status == replay::Verdict::Status::Unreadable) {
    std::cerr << "trayrush: " << verdict.reason << '\n';
  }
  return verdict.exit_status();
}

int run_replay_script(const Options& options) {
  if (!options.script) {
    std::cerr << "trayrush: --replay with --headless needs --script FILE, whose steps play it\n";
    return 2;
  }
  auto loaded = replay::load_replay_file(*options.replay);
  if (!loaded.replay) {
    std::cerr << "trayrush: " << options.replay->string() << ": " << loaded.reason << '\n';
    return 2;
  }
  // Tested before any world is built, because the recorded input only reproduces the day under the
  // rules it was played with.
  if (loaded.replay->rules != replay::kRulesVersion) {
    std::cerr << "trayrush: " << options.replay->string() << " was played under rules version "
              << loaded.replay->rules << ", this game plays rules version " << replay::kRulesVersion
              << ": it would show another day\n";
    return 2;
  }
  ScriptSource source = open_script(*options.script);
  if (!source.in) return 2;
  // Declared before the showing, which is given their addresses, so that they are destroyed after
  // it.
  platform::headless::SilentAudio audio;
  platform::headless::QuietDevice device;
  platform::headless::StreamLog log;
  replay::Showing showing(std::move(*loaded.replay), &audio, &device, &log);
  ScriptRunner runner(showing.world(), std::cout, std::cerr, [](const std::string&) {
    return std::optional<std::string>("shot needs a picture: run without --headless");
  });
  // A step line advances the replay's player instead of calling the world's own step, so the
  // recorded day is what moves the world.
  runner.set_stepper([&showing] { showing.player().step(); });
  runner.refuse_input("a replay is watched, not played: the script's steps play it");
  return runner.run(*source.in, source.line_by_line);
}

}  // namespace app
