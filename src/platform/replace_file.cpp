#include "platform/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/temporary_file.hpp"

namespace platform {

namespace {
std::string why(int error) {
  return std::strerror(error);
}

bool write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The rename reaches the disk only when the folder itself is synced.
bool sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Where the file really is. A link at its name is the player's choice (the save kept in a synced
// folder, say): the file it leads to is replaced and the link stays. A link made by another user
// is not followed, as on a shared folder it could lead this player's save over any of their files.
struct Destination {
  std::filesystem::path path;
  std::string problem;
};

Destination destination_of(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;  // as the system allows in one path
  std::filesystem::path at = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0) {
      if (errno == ENOENT) return {at, ""};
      return {at, "cannot look at " + at.string() + ": " + why(errno)};
    }
    if (!S_ISLNK(info.st_mode)) return {at, ""};
    if (info.st_uid != ::geteuid()) return {at, at.string() + " is a link another user made"};
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
    if (ec) return {at, "cannot read the link " + at.string() + ": " + ec.message()};
    at = to.is_absolute() ? to : folder_of(at) / to;
  }
  return {path, "cannot follow the link " + path.string() + ": " + why(ELOOP)};
}

// The permissions a player gave the old file, and its group; set-id bits are never carried over.
struct OldFile {
  bool exists = false;
  mode_t mode = 0;
  gid_t group = 0;
};

OldFile old_file(const std::filesystem::path& path) {
  OldFile old;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    old = {true, static_cast<mode_t>(info.st_mode & 0777), info.st_gid};
  }
  return old;
}

// Gives the temporary the old file's group (where the player may) and permissions.
bool take_on(int fd, const OldFile& old) {
  if (!old.exists) return true;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_gid != old.group) {
    [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.group);
  }
  return ::fchmod(fd, old.mode) == 0;
}
}  // namespace

std::optional<std::string> replace_file(const std::filesystem::path& name,
                                        const std::string& text) {
  const Destination destination = destination_of(name);
  if (!destination.problem.empty()) {
    return destination.problem + "; " + name.string() + " is kept as it was";
  }
  const std::filesystem::path& path = destination.path;
  const OldFile old = old_file(path);
  // A new file is created as 0666 and so given what the umask (or the folder's default ACL)
  // allows; the old file's mode is put on afterwards, as the umask may not take from it.
  std::filesystem::path temporary;
  const int fd = create_temporary(path, old.exists ? 0600 : 0666, temporary);
  if (fd < 0) {
    return "cannot create a temporary file beside " + path.string() + ": " + why(errno) + "; " +
           "the file is kept as it was";
  }
  // Said without the temporary's name, which differs at every try: the same failure reads the same.
  const auto give_up = [&](const std::string& what, int error) {
    ::unlink(temporary.c_str());
    return what + " a temporary file beside " + path.string() + ": " + why(error) + "; " +
           path.string() + " is kept as it was";
  };
  if (!take_on(fd, old) || !write_all(fd, text) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return give_up("cannot write", error);
  }
  if (::close(fd) != 0) return give_up("cannot write", errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    return give_up("cannot move into place", errno);
  }
  if (!sync_folder(folder_of(path))) {
    return "cannot sync the folder of " + path.string() + ": " + why(errno);
  }
  return std::nullopt;
}

void remove_left_temporaries(const std::filesystem::path& name) {
  const Destination destination = destination_of(name);
  if (!destination.problem.empty()) return;
  const std::filesystem::path& path = destination.path;
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder_of(path), ec);
  for (const auto end = std::filesystem::directory_iterator(); !ec && entries != end;
       entries.increment(ec)) {
    const auto& entry = *entries;
    std::error_code status_ec;
    if (!is_temporary_of(path, entry.path().filename().string()) ||
        !entry.is_regular_file(status_ec) || entry.is_symlink(status_ec)) {
      continue;
    }
    ::unlink(entry.path().c_str());
  }
}

}  // namespace platform
