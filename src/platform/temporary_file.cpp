/*
 * Draws random names beside a target file until one can be created, and tells later whether a name
 * has that shape. Both functions read the same letters and suffix length, so what one creates the
 * other recognises; change either constant and temporaries left from before may stop matching.
 */
#include "platform/temporary_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <random>

namespace platform {

namespace {
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Less the terminating NUL, which must not be drawn into a name.
constexpr size_t kLetterCount = sizeof kLetters - 1;
constexpr size_t kSuffixLength = 6;

std::minstd_rand seeded() {
  try {
    std::random_device device;
    return std::minstd_rand(device());
  } catch (const std::exception&) {
    // A name taken is tried again, so a guessable one costs only a retry.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::minstd_rand(static_cast<std::minstd_rand::result_type>(now ^ ::getpid()));
  }
}
}  // namespace

int create_temporary(const std::filesystem::path& file, mode_t mode,
                     std::filesystem::path& created) {
  auto random = seeded();
  std::uniform_int_distribution<size_t> letter(0, kLetterCount - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = file.string() + ".";
    for (size_t i = 0; i < kSuffixLength; ++i) name += kLetters[letter(random)];
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) created = name;
    // Only a taken name earns another draw; other failures return at once with open's errno.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool is_temporary_of(const std::filesystem::path& file, const std::string& name) {
  const std::string stem = file.filename().string() + ".";
  // For "game.ini" the stem has 9 characters, so a match has exactly 15.
  if (name.size() != stem.size() + kSuffixLength || name.compare(0, stem.size(), stem) != 0) {
    return false;
  }
  for (size_t i = stem.size(); i < name.size(); ++i) {
    if (!std::strchr(kLetters, name[i])) return false;
  }
  return true;
}

}  // namespace platform
