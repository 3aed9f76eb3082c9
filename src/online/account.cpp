#include "online/account.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SimpleIni.h>

#include "platform/replace_file.hpp"

namespace online {

namespace {
// Ids and secrets are the server's hex; anything else in the file is not an account.
bool plain(const std::string& text) {
  if (text.empty() || text.size() > 256) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
          c == '_')) {
      return false;
    }
  }
  return true;
}
}  // namespace

std::optional<Account> read_account(const std::filesystem::path& file) {
  CSimpleIniA ini;
  if (ini.LoadFile(file.c_str()) < 0) return std::nullopt;
  Account account{ini.GetValue("account", "player", ""), ini.GetValue("account", "secret", "")};
  if (!plain(account.player) || !plain(account.secret)) return std::nullopt;
  return account;
}

std::optional<std::string> write_account(const std::filesystem::path& file,
                                         const Account& account) {
  // The writer keeps the old file's permissions, so the file is made private before it holds
  // anything; one made earlier with wider permissions is narrowed first.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::close(fd);
  if (::chmod(file.c_str(), 0600) != 0) return std::string("cannot make account.ini private");
  return platform::replace_file(
      file, "[account]\nplayer = " + account.player + "\nsecret = " + account.secret + "\n");
}

}  // namespace online
