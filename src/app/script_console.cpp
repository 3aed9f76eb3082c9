/*
 * Answers one script line at a time with text: each line is counted, checked, then run through the
 * ScriptRunner, whose two output streams are strings here. Every refusal comes before execute(),
 * so a refused line leaves the world as it was.
 */
#include "app/script_console.hpp"

#include <variant>

namespace app {

namespace {
std::string without_newline(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}
}  // namespace

ScriptConsole::ScriptConsole(engine::World& world, ScriptRunner::Shooter shooter,
                             std::int64_t most_steps)
    : world_(world), runner_(world, out_, err_, std::move(shooter)), most_steps_(most_steps) {}

std::string ScriptConsole::command(const std::string& line) {
  ++lines_;
  if (line.size() > kLongestScriptLine) return too_long_line(lines_);
  const auto parsed = parse_script_line(line);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    return "script line " + std::to_string(lines_) + ": " + *error;
  }
  const auto* command = std::get_if<Command>(&parsed);
  if (!command) return "";
  if (command->type == Command::Type::Step && command->steps > most_steps_) {
    return "script line " + std::to_string(lines_) + ": at most " + std::to_string(most_steps_) +
           " steps a line, not " + std::to_string(command->steps) +
           " (a longer run takes several lines)";
  }
  if (ended()) return "script line " + std::to_string(lines_) + ": the game has ended";
  // Both streams are emptied first, so an answer holds this line's output alone.
  out_.str("");
  err_.str("");
  int status = 0;
  // False with status 0 is a proper end of the game; a failed command sets the status instead and
  // leaves the console open for further lines.
  if (!runner_.execute(*command, lines_, status) && status == 0) ended_ = true;
  // A failed command already said why on the error stream, naming the line.
  if (status != 0) return without_newline(err_.str());
  return without_newline(out_.str());
}

}  // namespace app
