#include "replay/script_line.hpp"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace replay {

namespace {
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

// A bad word is quoted only this far, so a huge line gives a short message.
constexpr size_t kLongestQuote = 32;
}  // namespace

// Built by appending: gcc 12's optimiser takes "'" + std::string for an overlapping copy.
std::string quoted(std::string_view word) {
  std::string out = "'";
  out += word.substr(0, kLongestQuote);
  if (word.size() > kLongestQuote) out += "...";
  out += '\'';
  return out;
}

// strtod, because not every standard library has from_chars for double; the program never
// leaves the "C" locale, so the decimal point is always '.'.
std::optional<double> parse_number(std::string_view word) {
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

// The shortest text that reads back as the same number.
std::string number_text(double value) {
  char text[32];
  for (const int digits : {15, 16, 17}) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::optional<std::int64_t> parse_count(std::string_view text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

std::string too_long_line(int number) {
  return "script line " + std::to_string(number) + ": longer than " +
         std::to_string(kLongestScriptLine) + " characters";
}

ParsedLine parse_script_line(std::string_view line) {
  const auto words = words_of(line);
  if (words.count == 0 || words.word[0][0] == '#') return std::monostate{};
  const std::string_view name = words.word[0];
  const size_t args = words.count - 1;
  Command c;
  if (name == "step") {
    if (args > 1) return std::string("step takes at most one count");
    if (args == 1) {
      const auto n = parse_count(words.word[1]);
      if (!n) {
        return "step count must be a whole number of zero or more, not " + quoted(words.word[1]);
      }
      c.steps = *n;
    }
    c.type = Command::Type::Step;
  } else if (name == "tap") {
    if (args != 2) return std::string("tap takes two numbers: tap X Y");
    const auto x = parse_number(words.word[1]);
    const auto y = parse_number(words.word[2]);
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

}  // namespace replay
