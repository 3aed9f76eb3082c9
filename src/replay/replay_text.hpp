#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "replay/replay.hpp"

namespace replay {

// The file's text: the header, one "key value" a line, then the inputs as script lines
// ("step N", "tap X Y", "back") and "pause". Consecutive steps are written as one line.
std::string write_replay(const Replay& replay);

// What is wrong with a text that is no replay, naming the line.
struct ParseError {
  std::string reason;
};
using ParsedReplay = std::variant<Replay, ParseError>;

// Checks the whole text: its size, the header (every key once, known values), every input line
// by the script's own rules, taps inside the scene, at most kMostSteps steps. The rules version
// is read, not judged: the verifier says whether it plays it.
ParsedReplay parse_replay(std::string_view text);

}  // namespace replay
