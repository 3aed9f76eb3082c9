#pragma once

#include <fstream>
#include <istream>
#include <memory>

#include "app/options.hpp"
#include "app/session.hpp"

namespace app {

// Each returns the program's exit status.
int run_headless_script(const Options& options);
// --verify FILE: one line of JSON; 0 valid, 1 not valid, 2 unreadable.
int run_verify(const Options& options);
// --replay FILE --headless --script: the script's steps play the replay.
int run_replay_script(const Options& options);
int run_window_script(const Options& options);
int play_in_window(const Options& options);
// The two window front ends above, from the window module that the native program loads now.
int run_with_window(const Options& options);

SessionSettings settings_from(const Options& options);

// The script named on the command line: standard input for "-", else the file. Null, with a
// message already printed, when it cannot be read.
struct ScriptSource {
  std::istream* in = nullptr;
  bool line_by_line = false;
  std::unique_ptr<std::ifstream> file;
};
ScriptSource open_script(const std::string& name);

}  // namespace app
