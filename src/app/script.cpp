/*
 * Reads script lines, parses them and carries them out on a world, writing dumps to one stream and
 * errors to another. run() feeds execute(), which can also be called directly with one command. A
 * false from execute() ends the run, and the status tells a plain end (left at 0) from a failure
 * (2).
 */
#include "app/script.hpp"

#include <vector>

#include "app/dump.hpp"

namespace app {

namespace {
enum class LineRead { Line, End, TooLong };

// Reads straight from the stream's buffer so that a line can never grow past the limit. A line of
// exactly kLongestScriptLine characters passes, since its newline is seen before the length is
// tested. A last line without a newline still counts, and the next call then gives End.
LineRead read_line(std::istream& in, std::string& line) {
  line.clear();
  auto* buffer = in.rdbuf();
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
    if (c == '\n') return LineRead::Line;
    if (line.size() == kLongestScriptLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}
}  // namespace

ScriptRunner::ScriptRunner(engine::World& world, std::ostream& out, std::ostream& err,
                           Shooter shooter)
    : world_(world), out_(out), err_(err), shooter_(std::move(shooter)) {}

bool ScriptRunner::execute(const Command& command, int line, int& status) {
  switch (command.type) {
    case Command::Type::Step:
      for (long i = 0; i < command.steps; ++i) {
        if (stepper_) {
          stepper_();
        } else {
          world_.step();
        }
        // The hook also runs after the step that ends the game, because the quit test follows it;
        // a quit on step 3 of 100 leaves the other 97 unrun.
        if (after_step_) after_step_();
        if (world_.quit_requested()) return false;
      }
      return true;
    case Command::Type::Tap:
    case Command::Type::Back:
      if (!input_refused_.empty()) {
        err_ << "script line " << line << ": " << input_refused_ << '\n';
        status = 2;
        return false;
      }
      if (command.type == Command::Type::Tap) {
        world_.queue_tap(command.x, command.y);
      } else {
        world_.press_back();
      }
      return true;
    case Command::Type::Dump: {
      // Read in a statement of its own, ahead of take_events(), since the order in which one
      // call's arguments are evaluated is not fixed.
      const auto dropped = world_.events_dropped();
      out_ << dump_state(world_, world_.take_events(), dropped) << '\n' << std::flush;
      // A dump the output refused (a full disk) makes a failed run, not a quiet success.
      if (!out_) {
        err_ << "script line " << line << ": cannot write the dump to the output\n";
        status = 2;
        return false;
      }
    }
      return true;
    case Command::Type::Shot:
      if (const auto error = shooter_(command.file)) {
        err_ << "script line " << line << ": " << *error << '\n';
        status = 2;
        return false;
      }
      return true;
    case Command::Type::Quit:
      return false;
  }
  return true;
}

int ScriptRunner::run(std::istream& in, bool line_by_line) {
  // Standard input runs each command as it arrives; a file is checked whole before anything runs.
  std::vector<std::pair<int, Command>> pending;
  int status = 0;
  int number = 0;
  std::string line;
  for (LineRead got; (got = read_line(in, line)) != LineRead::End;) {
    // Blank lines count too, so the numbers in messages match the script as an editor shows it.
    ++number;
    if (got == LineRead::TooLong) {
      err_ << too_long_line(number) << '\n';
      return 2;
    }
    const auto parsed = parse_script_line(line);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
      err_ << "script line " << number << ": " << *error << '\n';
      return 2;
    }
    const auto* command = std::get_if<Command>(&parsed);
    if (!command) continue;
    if (!line_by_line) {
      pending.emplace_back(number, *command);
    } else if (!execute(*command, number, status)) {
      return status;
    }
  }
  for (const auto& [line, command] : pending) {
    if (!execute(command, line, status)) return status;
  }
  return status;
}

}  // namespace app
