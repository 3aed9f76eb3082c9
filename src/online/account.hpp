#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace online {

struct Account {
  std::string player;
  std::string secret;
};

// account.ini: section [account], keys player and secret. Nothing when the file is missing or
// holds no whole account.
std::optional<Account> read_account(const std::filesystem::path& file);
// Written whole through the saved data's writer, readable by this user alone (0600) from before
// the secret reaches it. Returns what went wrong.
std::optional<std::string> write_account(const std::filesystem::path& file, const Account& account);

}  // namespace online
