#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// Runs a program directly (no shell) with a fixed argument vector and returns what it wrote
// to stdout. On failure returns nothing and says why in `error`.
std::optional<std::vector<std::uint8_t>> capture_stdout(const std::vector<std::string>& args,
                                                        std::string& error);

}  // namespace soundgen
