#pragma once

#include <string>
#include <string_view>

namespace server {

// Random identifiers and secrets from libsodium, as lowercase hex.
std::string random_hex(size_t bytes);

// A player's secret is 256 random bits, so a fast keyless hash keeps it as safe as a slow
// password hash would, and lets every request be checked without costing a core.
std::string secret_hash(std::string_view secret);
bool secret_matches(std::string_view secret, std::string_view stored_hash);

// The name a replay text is kept under: equal texts are one replay.
std::string content_hash(std::string_view text);

// Must run once before any other call; false when libsodium cannot start.
bool start_secrets();

}  // namespace server
