#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// What the page's address asks of the browser build: `?script=1` leaves the clock to `step`,
// `?seed=N` seeds the game, `?day=N` opens that day as --day does, `?bench=1` times the busy floor,
// `?subtitles=1` shows the voices' words with the sound on, `?reduced_motion=1` (or 0) overrides
// the browser's prefers-reduced-motion.
struct WebOptions {
  bool script = false;
  bool bench = false;
  std::optional<std::uint64_t> seed;
  std::optional<int> day;
  bool subtitles = false;
  std::optional<bool> reduced_motion;  // none: the browser's setting
};

// Reads a location's query ("?a=1&b=2", with or without the "?"). Unknown keys and values that
// make no sense are left out, so a hand-typed address never stops the game from starting.
WebOptions parse_web_query(std::string_view query);

}  // namespace app
