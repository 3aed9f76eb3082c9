#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

// How long a copy of the game waits for another to finish its save. A save takes milliseconds,
// so a copy that holds the lock this long is stopped or stuck (or another user's, on a shared
// folder): rather than wait for ever, the waiting copy goes on without the lock.
inline constexpr std::chrono::milliseconds kLockWait{3000};
// Once a copy has held the lock that long, later saves wait only this, so that a stopped copy
// does not stall every save; the full wait comes back once the lock is had again.
inline constexpr std::chrono::milliseconds kLockWaitAfterGivingUp{100};

// Held across one read-modify-write of a saved file, so that two copies of the game on one
// folder take turns. Creates the folder when it is missing. When the lock cannot be opened or
// is not had within the wait, it is not held and problem() says why; the caller goes on without.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& lock_file,
                    std::chrono::milliseconds wait = kLockWait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  bool gave_up_waiting() const { return gave_up_waiting_; }
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool gave_up_waiting_ = false;
  std::string problem_;
};

// The wait for the next lock on one file: the full one, or only a moment while the copy that
// held it too long may still hold it.
class LockPatience {
 public:
  std::chrono::milliseconds next_wait() const {
    return gave_up_ ? kLockWaitAfterGivingUp : kLockWait;
  }
  void learn(const FileLock& lock) {
    if (lock.gave_up_waiting()) gave_up_ = true;
    if (lock.held()) gave_up_ = false;
  }

 private:
  bool gave_up_ = false;
};

}  // namespace platform
