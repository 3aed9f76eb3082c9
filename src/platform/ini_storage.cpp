#include "platform/ini_storage.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
// Writes and syncs the whole file, so that the rename that follows never exposes a partial one.
bool write_whole(const std::filesystem::path& path, const std::string& data) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}
}  // namespace

IniStorage::IniStorage(std::filesystem::path folder, Log* log)
    : folder_(std::move(folder)), log_(log) {}

void IniStorage::warn_once(const std::string& text) {
  if (warned_ || !log_) return;
  warned_ = true;
  log_->line(text);
}

void IniStorage::open(const std::string& name) {
  ini_.Reset();
  dirty_ = false;
  current_ = folder_ / name;
  std::error_code ec;
  if (!std::filesystem::exists(current_, ec)) return;
  if (ini_.LoadFile(current_.c_str()) < 0) {
    warn_once("saved data: cannot read " + current_.string() + ", using defaults");
    ini_.Reset();
  }
}

double IniStorage::read(const std::string& section, const std::string& key, double fallback) {
  const char* text = ini_.GetValue(section.c_str(), key.c_str(), nullptr);
  if (!text) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // A damaged value counts as missing.
  if (end == text || !std::isfinite(value)) return fallback;
  while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
  return *end == '\0' ? value : fallback;
}

void IniStorage::write(const std::string& section, const std::string& key, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  ini_.SetValue(section.c_str(), key.c_str(), text);
  dirty_ = true;
}

void IniStorage::close() {
  if (!dirty_) return;
  dirty_ = false;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string data;
  if (ini_.Save(data) < 0) {
    warn_once("saved data: cannot encode the file");
    return;
  }
  const auto temporary = std::filesystem::path(current_.string() + ".tmp");
  if (!write_whole(temporary, data)) {
    warn_once("saved data: cannot write " + temporary.string() + ": " + std::strerror(errno));
    std::filesystem::remove(temporary, ec);
    return;
  }
  std::filesystem::rename(temporary, current_, ec);
  if (ec) {
    warn_once("saved data: cannot replace " + current_.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
  }
}

}  // namespace platform
