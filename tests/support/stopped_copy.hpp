#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testing_support {

// Another process that takes the lock and is then stopped, as by kill -STOP in a save.
class StoppedCopy {
 public:
  explicit StoppedCopy(const std::filesystem::path& lock_file) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // A group of its own: where the test's group has no parent in its session (CI, a detached
      // run), a stopped member there is woken with SIGHUP and SIGCONT when any other one exits.
      ::setpgid(0, 0);
      const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
      const char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    holding_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~StoppedCopy() { end(); }
  StoppedCopy(const StoppedCopy&) = delete;
  StoppedCopy& operator=(const StoppedCopy&) = delete;

  bool holding() const { return holding_; }
  // Its death lets the lock go.
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
};

}  // namespace testing_support
