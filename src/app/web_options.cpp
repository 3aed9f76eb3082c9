/*
 * Turns the query of the page's address into start-up options. One pass cuts the text into key and
 * value pairs, left to right, and two helpers read a value as a switch or a whole number. Nothing
 * is percent-decoded, and a repeated switch takes its last value.
 */
#include "app/web_options.hpp"

#include <charconv>
#include <string>

#include "core/constants.hpp"

namespace app {

namespace {
// The whole text must be digits that fit 64 bits: "12" gives 12, while "12x", "-1" and an empty
// text give none.
std::optional<std::uint64_t> whole_number(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A flag is on when present bare or with any value but a plain "no".
bool flag(std::string_view value) {
  return value != "0" && value != "false" && value != "no" && value != "off";
}
}  // namespace

WebOptions parse_web_query(std::string_view query) {
  WebOptions options;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const size_t eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
    if (key == "script") {
      options.script = flag(value);
    } else if (key == "bench") {
      options.bench = flag(value);
    } else if (key == "subtitles") {
      options.subtitles = flag(value);
    } else if (key == "reduced_motion") {
      options.reduced_motion = flag(value);
    } else if (key == "seed") {
      // A bad seed clears one given earlier, whereas a bad day leaves the earlier day standing.
      options.seed = whole_number(value);
    } else if (key == "day") {
      const auto day = whole_number(value);
      // The range is checked in 64 bits, before the cast to int could cut a huge number down to a
      // valid day.
      if (day && *day >= 1 && *day <= static_cast<std::uint64_t>(core::kDays))
        options.day = static_cast<int>(*day);
    }
  }
  return options;
}

}  // namespace app
