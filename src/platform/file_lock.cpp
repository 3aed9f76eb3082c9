/*
 * Takes an exclusive flock on the given file in the constructor and gives it up in the destructor.
 * The lock belongs to the opened descriptor, so two FileLock objects on one path shut each other
 * out even within one process.
 */
#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

namespace platform {

FileLock::FileLock(const std::filesystem::path& lock_file, std::chrono::milliseconds wait) {
  std::error_code ec;
  if (lock_file.has_parent_path()) std::filesystem::create_directories(lock_file.parent_path(), ec);
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, which would
  // hold the lock after this object closes its own. O_NOFOLLOW makes a symbolic link at this path
  // an error.
  fd_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    problem_ = "cannot open " + lock_file.string() + ": " + std::strerror(errno);
    return;
  }
  // Tried again and again rather than waited on, so that the wait has an end.
  using Clock = std::chrono::steady_clock;
  const auto give_up_at = Clock::now() + wait;
  auto pause = std::chrono::milliseconds(1);
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && Clock::now() < give_up_at) {
      std::this_thread::sleep_for(pause);
      // The sleeps run 1, 2, 4, 8, 16, 32, then 50 ms, so the end of a short save is noticed
      // quickly.
      pause = std::min(pause * 2, std::chrono::milliseconds(50));
      continue;
    }
    if (error == EWOULDBLOCK) {
      gave_up_waiting_ = true;
      problem_ = "cannot lock " + lock_file.string() +
                 ": another copy of the game holds it and has not let go (stopped or stuck?); "
                 "going on without it";
    } else {
      problem_ = "cannot lock " + lock_file.string() + ": " + std::strerror(error);
    }
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the other copy go on
}

}  // namespace platform
