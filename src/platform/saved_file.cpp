#include "platform/saved_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
// Far above anything the game writes; a bigger file is not one of ours.
constexpr off_t kLargestSavedFile = 1 << 20;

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
}  // namespace

SavedFileText read_saved_file(const std::filesystem::path& path) {
  SavedFileText out;
  // Non-blocking, so that a pipe or a device by that name cannot stop the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return out;
    out.state = SavedFileText::State::Unreadable;
    out.problem = why(errno);
    return out;
  }
  out.state = SavedFileText::State::Unreadable;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    out.problem = why(errno);
  } else if (!S_ISREG(info.st_mode)) {
    out.problem = "not a regular file";
  } else if (info.st_size > kLargestSavedFile) {
    out.problem = "far too large to be a saved file";
  } else {
    out.state = SavedFileText::State::Read;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.state = SavedFileText::State::Unreadable;
        out.problem = why(errno);
        break;
      }
      if (n == 0) break;
      out.text.append(buffer, static_cast<size_t>(n));
      if (out.text.size() > static_cast<size_t>(kLargestSavedFile)) {
        out.state = SavedFileText::State::Unreadable;
        out.problem = "far too large to be a saved file";
        break;
      }
    }
  }
  ::close(fd);
  if (out.state != SavedFileText::State::Read) out.text.clear();
  // The INI reader stops at a zero byte (a block of zeros left by a crash): read as a line
  // break, it keeps every key after it, which the next write would otherwise drop for good.
  std::replace(out.text.begin(), out.text.end(), '\0', '\n');
  return out;
}

std::optional<std::string> replace_file(const std::filesystem::path& path,
                                        const std::string& text) {
  // A name of its own, created exclusively: never another copy's file, never a planted link.
  std::string temporary = path.string() + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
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
  if (::fchmod(fd, 0644) != 0 || !write_all(fd, text) || ::fsync(fd) != 0) {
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

std::optional<double> parse_saved_number(const char* text) {
  if (!text) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value)) return std::nullopt;
  while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
  if (*end != '\0') return std::nullopt;
  return value;
}

std::string format_saved_number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace platform
