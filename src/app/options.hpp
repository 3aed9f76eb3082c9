#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace app {

struct Options {
  std::optional<std::string> script;  // "-" reads standard input
  bool headless = false;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> data_dir;
  bool services = true;
  std::string services_url;  // a server's services; empty: the local ones
  std::optional<int> day;
  std::optional<std::filesystem::path> verify;  // re-run this replay and say whether it holds
  std::optional<std::filesystem::path> replay;  // watch this replay
  // A scripted run's window, in pixels: its shots are what a window of that size paints.
  std::optional<std::pair<int, int>> window;
  // The presentation for this run only, over what the player chose in the options: a
  // catalogue's code, subtitles with the sound on, reduced motion. Not given: the player's.
  std::optional<std::string> lang;
  std::optional<bool> subtitles;
  std::optional<bool> reduced_motion;
};

// Parses the command line. Returns the exit status to end with at once (help, version, a bad
// option), or nothing to go on.
std::optional<int> parse_options(int argc, char** argv, Options& out);

}  // namespace app
