/*
 * Builds an ordered list of candidate folders by path arithmetic alone, then probes the disk for a
 * relative path, recording each attempt so that a failed lookup can name them.
 */
#include "platform/data_folders.hpp"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::vector<fs::path> data_roots(const std::optional<fs::path>& program_dir,
                                 const fs::path& installed_dir) {
  std::vector<fs::path> roots;
  const auto add = [&roots](const fs::path& dir) {
    if (dir.empty()) return;
    // Normalising the text lets equal folders compare equal: /opt/bin/../share/trayrush becomes
    // /opt/share/trayrush, and a second copy is dropped.
    const fs::path clean = dir.lexically_normal();
    if (std::find(roots.begin(), roots.end(), clean) == roots.end()) roots.push_back(clean);
  };
  if (program_dir) {
    add(*program_dir);
    add(*program_dir / ".." / "share" / "trayrush");
  }
  add(installed_dir);
  return roots;
}

DataLookup find_data(const std::vector<fs::path>& roots, const fs::path& relative) {
  DataLookup lookup;
  for (const auto& root : roots) {
    const fs::path candidate = (root / relative).lexically_normal();
    lookup.tried.push_back(candidate);
    // With an error code, exists returns false on a failure instead of throwing, so the search
    // moves on to the next root.
    std::error_code ec;
    if (fs::exists(candidate, ec)) {
      lookup.found = candidate;
      break;
    }
  }
  return lookup;
}

std::string missing_message(const std::string& what, const DataLookup& lookup) {
  std::string text = "cannot find the game's " + what + "; looked in:";
  if (lookup.tried.empty()) return text + " nowhere (no data folder is known)";
  for (std::size_t i = 0; i < lookup.tried.size(); ++i) {
    text += (i ? ", " : " ") + lookup.tried[i].string();
  }
  return text;
}

}  // namespace platform
