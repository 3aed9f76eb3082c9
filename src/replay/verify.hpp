#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "replay/seed.hpp"

namespace replay {

// What re-running a replay gave. `day`, `points` and `completed` are what the day gave when it
// was re-run (the claim's, when it could not be); `rules` is the version this game plays.
struct Verdict {
  enum class Status { Valid = 0, NotValid = 1, Unreadable = 2 };
  Status status = Status::NotValid;
  int day = 0;
  double points = 0;
  bool completed = false;
  long steps = 0;
  int rules = 0;
  std::string reason;  // empty when valid
  // The replay's own seed and ticket, once it read as one: a server matches them to its tickets.
  DaySeed seed{};
  std::string ticket;

  bool valid() const { return status == Status::Valid; }
  // The program's exit status: 0 valid, 1 not valid, 2 unreadable.
  int exit_status() const { return static_cast<int>(status); }
};

// Re-runs the day on the headless platform, in this thread, and compares its result with the
// claim. Needs nothing of the caller's and shares nothing mutable: any number of threads may
// verify at once, as often as they like. Never throws, whatever the text.
Verdict verify_replay(std::string_view text);
// The same for a file; one that cannot be read, or is far too long to read, is Unreadable or
// NotValid with the reason.
Verdict verify_replay_file(const std::filesystem::path& file);

// The verdict as one line of JSON: {"valid":..,"day":..,"points":..,"completed":..,"steps":..,
// "rules":..,"reason":".."}.
std::string verdict_json(const Verdict& verdict);

}  // namespace replay
