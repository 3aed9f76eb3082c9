#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when killed by a signal or never started
  bool timed_out = false;
  std::string out, err;
};

struct ProgramSetup {
  std::string input;                                      // given on standard input
  std::map<std::string, std::optional<std::string>> env;  // a value to set, or nullopt to remove
  std::optional<std::filesystem::path> folder;            // the working folder
  int timeout_seconds = 120;                              // a guard against a hang, not a target
};

// Runs a program without a shell, so that no argument is ever split or expanded.
ProgramRun run_program(const std::vector<std::string>& argv, const ProgramSetup& setup = {});

}  // namespace testing_support
