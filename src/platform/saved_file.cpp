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
