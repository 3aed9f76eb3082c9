#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "engine/world.hpp"

namespace app {

struct Command {
  enum class Type { Step, Tap, Back, Dump, Shot, Quit };
  Type type = Type::Step;
  // As wide on every build: a browser's long is 32 bits.
  std::int64_t steps = 1;
  double x = 0, y = 0;
  std::string file;
};

// Far longer than any command; a longer line is not a script (or is /dev/zero).
inline constexpr size_t kLongestScriptLine = 4096;
// What is said of a line longer than that.
std::string too_long_line(int number);

// One script line: a command, nothing (blank or comment), or what is wrong with it.
using ParsedLine = std::variant<std::monostate, Command, std::string>;
ParsedLine parse_script_line(const std::string& line);

// Drives a world from script commands and prints every dump on its own line.
class ScriptRunner {
 public:
  // Writes the current frame to a PNG file; returns an error message on failure.
  using Shooter = std::function<std::optional<std::string>(const std::string& file)>;

  ScriptRunner(engine::World& world, std::ostream& out, std::ostream& err, Shooter shooter);
  // Called after every step, for a front end that has a window to keep alive.
  void on_step(std::function<void()> hook) { after_step_ = std::move(hook); }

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
};

}  // namespace app
