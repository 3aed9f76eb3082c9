#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace online {

// The display name last chosen, in name.ini beside account.ini, and whether the server has yet to
// take it: a name chosen while the server cannot be reached goes out once it can, after a restart
// too.
struct KeptName {
  std::string name;
  bool waiting = false;
};

// Nothing when the file is missing or holds no name.
std::optional<KeptName> read_kept_name(const std::filesystem::path& file);
// Written whole through the saved data's writer; returns what went wrong.
std::optional<std::string> write_kept_name(const std::filesystem::path& file, const KeptName& name);

}  // namespace online
