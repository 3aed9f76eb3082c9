#pragma once

#include <optional>
#include <string>

namespace server_testing {

// A day played by the game itself, headless, as the client would play it on a ticket: the
// replay the game recorded, as text. With `play_well` the dump-only bot serves customers;
// without it nobody is served and the day fails. Nothing when no day was finished.
std::optional<std::string> play_day(int day, const std::string& seed, const std::string& ticket,
                                    bool play_well = true);

// The text with its claimed points changed: a forged claim.
std::string with_claimed_points(const std::string& replay, long long points);

}  // namespace server_testing
