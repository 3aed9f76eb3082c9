#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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
  std::optional<std::string> lang;              // a catalogue's code, for this run only
};

// Parses the command line. Returns the exit status to end with at once (help, version, a bad
// option), or nothing to go on.
std::optional<int> parse_options(int argc, char** argv, Options& out);

}  // namespace app
