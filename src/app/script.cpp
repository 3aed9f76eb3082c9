#include "app/script.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ios>
#include <string_view>
#include <vector>

#include "app/dump.hpp"

namespace app {

namespace {
// A bad word is quoted only this far, so a huge line gives a short message.
constexpr size_t kLongestQuote = 32;

// Built by appending: gcc 12's optimiser takes "'" + std::string for an overlapping copy.
std::string quoted(std::string_view word) {
  std::string out = "'";
  out += word.substr(0, kLongestQuote);
  if (word.size() > kLongestQuote) out += "...";
  out += '\'';
  return out;
}

enum class LineRead { Line, End, TooLong, Failed };

// A failed read (a file stream's buffer throws) comes back as Failed, with `line` saying why.
LineRead read_line(std::istream& in, std::string& line) {
  line.clear();
  auto* buffer = in.rdbuf();
  try {
    for (;;) {
      const int c = buffer->sbumpc();
      if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::End : LineRead::Line;
      if (c == '\n') return LineRead::Line;
      if (line.size() == kLongestScriptLine) return LineRead::TooLong;
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::ios_base::failure& e) {
    line = e.code().message();
    return LineRead::Failed;
  }
}

// The words of a line, split at white space as a stream would: the first few, and how many.
struct Words {
  static constexpr size_t kKept = 4;  // more than any command takes
  std::array<std::string_view, kKept> word{};
  size_t count = 0;
};

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

Words words_of(std::string_view line) {
  Words out;
  size_t at = 0;
  for (;;) {
    while (at < line.size() && is_space(line[at])) ++at;
    if (at == line.size()) return out;
    const size_t start = at;
    while (at < line.size() && !is_space(line[at])) ++at;
    if (out.count < Words::kKept) out.word[out.count] = line.substr(start, at - start);
    ++out.count;
  }
}

// Plain decimal notation only ("-1.5", ".5", "2e3"): no leading plus, no hexadecimal, no inf or
// nan. strtod, because not every standard library has from_chars for double; the program never
// leaves the "C" locale, so the decimal point is always '.'.
std::optional<double> number_of(std::string_view word) {
  if (word.empty() || word[0] == '+') return std::nullopt;
  if (word.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
  const std::string text(word);  // strtod wants the end of the number marked
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> count_of(std::string_view text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}
}  // namespace

std::string too_long_line(int number) {
  return "script line " + std::to_string(number) + ": longer than " +
         std::to_string(kLongestScriptLine) + " characters";
}

ParsedLine parse_script_line(const std::string& line) {
  const auto words = words_of(line);
  if (words.count == 0 || words.word[0][0] == '#') return std::monostate{};
  const std::string_view name = words.word[0];
  const size_t args = words.count - 1;
  Command c;
  if (name == "step") {
    if (args > 1) return std::string("step takes at most one count");
    if (args == 1) {
      const auto n = count_of(words.word[1]);
      if (!n) {
        return "step count must be a whole number of zero or more, not " + quoted(words.word[1]);
      }
      c.steps = *n;
    }
    c.type = Command::Type::Step;
  } else if (name == "tap") {
    if (args != 2) return std::string("tap takes two numbers: tap X Y");
    const auto x = number_of(words.word[1]);
    const auto y = number_of(words.word[2]);
    if (!x || !y) {
      return "tap needs numbers, not " +
             quoted(std::string(words.word[1]) + " " + std::string(words.word[2]));
    }
    c.type = Command::Type::Tap;
    c.x = *x;
    c.y = *y;
  } else if (name == "back" || name == "dump" || name == "quit") {
    if (args != 0) return std::string(name) + " takes no arguments";
    c.type = name == "back"   ? Command::Type::Back
             : name == "dump" ? Command::Type::Dump
                              : Command::Type::Quit;
  } else if (name == "shot") {
    if (args != 1) return std::string("shot takes one file name: shot FILE");
    c.type = Command::Type::Shot;
    c.file = std::string(words.word[1]);
  } else {
    return "unknown command " + quoted(name) + " (expected step, tap, back, dump, shot or quit)";
  }
  return c;
}

ScriptRunner::ScriptRunner(engine::World& world, std::ostream& out, std::ostream& err,
                           Shooter shooter)
    : world_(world), out_(out), err_(err), shooter_(std::move(shooter)) {}

bool ScriptRunner::execute(const Command& command, int line, int& status) {
  switch (command.type) {
    case Command::Type::Step:
      for (std::int64_t i = 0; i < command.steps; ++i) {
        world_.step();
        if (after_step_) after_step_();
        if (world_.quit_requested()) return false;
      }
      return true;
    case Command::Type::Tap:
      world_.queue_tap(command.x, command.y);
      return true;
    case Command::Type::Back:
      world_.press_back();
      return true;
    case Command::Type::Dump: {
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
    ++number;
    if (got == LineRead::TooLong) {
      err_ << too_long_line(number) << '\n';
      return 2;
    }
    if (got == LineRead::Failed) {
      err_ << "script line " << number << ": cannot read the script: " << line << '\n';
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
