#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folders that may hold the game's data (sprites/, sounds/, fonts/), best first: the
// program's own folder (a build run in place, or an unpacked copy), the install prefix found
// relative to the program (bin/../share/trayrush, so a moved install still works), then the
// prefix the game was built for.
std::vector<std::filesystem::path> data_roots(
    const std::optional<std::filesystem::path>& program_dir,
    const std::filesystem::path& installed_dir);

struct DataLookup {
  std::optional<std::filesystem::path> found;  // root / relative
  std::vector<std::filesystem::path> tried;    // every root / relative looked at, in order
};

// The first `root / relative` that exists.
DataLookup find_data(const std::vector<std::filesystem::path>& roots,
                     const std::filesystem::path& relative);

// "cannot find the game's <what>; looked in: a, b" for a lookup that found nothing.
std::string missing_message(const std::string& what, const DataLookup& lookup);

}  // namespace platform
