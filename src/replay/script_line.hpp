#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace replay {

// One line of the automation script, which a replay's inputs are written in too.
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
ParsedLine parse_script_line(std::string_view line);

// A number as a script writes it: plain decimal notation only ("-1.5", ".5", "2e3"), finite, no
// leading plus, no hexadecimal.
std::optional<double> parse_number(std::string_view word);
// A word as a message quotes it: cut short past a few dozen characters, so a huge line gives a
// short message.
std::string quoted(std::string_view word);
// The shortest text that reads back as the same number (as parse_number reads it).
std::string number_text(double value);
// A whole number of zero or more, in decimal.
std::optional<std::int64_t> parse_count(std::string_view word);

}  // namespace replay
