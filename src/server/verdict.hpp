#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace server {

// What re-running a posted day says about it, and the header fields the store files it under.
struct Verdict {
  bool valid = false;
  std::string reason;  // why it is not valid
  int day = 0;
  long long points = 0;
  bool completed = false;
  long long steps = 0;
  int rules = 0;
  std::string seed;    // the day's own seed, as the ticket gave it
  std::string ticket;  // the ticket the replay names; empty for a day played without one
};

// Re-runs a replay's day with the game's own code. Called from several threads at once.
using Verifier = std::function<Verdict(std::string_view replay)>;

}  // namespace server
