#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "engine/world.hpp"
#include "replay/script_line.hpp"

namespace app {

// The script's lines are read as a replay's are.
using replay::Command;
using replay::kLongestScriptLine;
using replay::parse_script_line;
using replay::ParsedLine;
using replay::too_long_line;

// Drives a world from script commands and prints every dump on its own line.
class ScriptRunner {
 public:
  // Writes the current frame to a PNG file; returns an error message on failure.
  using Shooter = std::function<std::optional<std::string>(const std::string& file)>;

  ScriptRunner(engine::World& world, std::ostream& out, std::ostream& err, Shooter shooter);
  // Called after every step, for a front end that has a window to keep alive.
  void on_step(std::function<void()> hook) { after_step_ = std::move(hook); }
  // What a step line runs, one step at a time, in place of the world's own step.
  void set_stepper(std::function<void()> stepper) { stepper_ = std::move(stepper); }
  // Taps and the back key are refused with this message (the input is not the script's).
  void refuse_input(std::string why) { input_refused_ = std::move(why); }

  // A file is checked whole before anything runs; standard input line by line as it comes.
  // Returns the exit status: 0, or 2 for a malformed line or a failed command.
  int run(std::istream& in, bool line_by_line);
  // One command as `run` carries it out; false once the game has ended, with `status` saying
  // how. For callers that take lines one at a time from elsewhere (the browser).
  bool execute(const Command& command, int line, int& status);

 private:
  engine::World& world_;
  std::ostream& out_;
  std::ostream& err_;
  Shooter shooter_;
  std::function<void()> after_step_;
  std::function<void()> stepper_;
  std::string input_refused_;
};

}  // namespace app
