// A copy of the game stopped in the middle of a save (or another user's copy on a shared folder)
// keeps the lock: the other copy waits a while for it, says so once and plays on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::read_file;
using testing_support::TempDir;

class RecordingLog final : public platform::Log {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Another process that takes the lock and is then stopped, as by kill -STOP in a save.
class StoppedCopy {
 public:
  explicit StoppedCopy(const std::filesystem::path& lock_file) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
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

// Runs the saves, ending the stopped copy when they have not come back long after any wait the
// game would make, so that a game that waits for ever fails here instead of hanging.
bool finishes_while_stopped(StoppedCopy& stopped, const std::function<void()>& saves) {
  auto done = std::async(std::launch::async, saves);
  const bool in_time = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  stopped.end();
  done.wait();
  return in_time;
}

int lines_naming(const RecordingLog& log, const std::string& word) {
  int n = 0;
  for (const auto& l : log.lines) n += l.find(word) != std::string::npos;
  return n;
}

TEST(LockWait, TheSavedGameGoesOnWithoutALockAStoppedCopyHoldsAndSaysSoOnce) {
  TempDir dir;
  StoppedCopy stopped(dir.path() / "velorkan.ini.lock");
  ASSERT_TRUE(stopped.holding());
  RecordingLog log;
  platform::IniStorage storage(dir.path(), &log);
  EXPECT_TRUE(finishes_while_stopped(stopped, [&] {
    for (int launch = 1; launch <= 3; ++launch) {
      storage.open("velorkan.ini");
      storage.write("data", "vc", storage.read("data", "vc", 0) + 1);
      storage.close();
    }
  }));
  EXPECT_EQ(lines_naming(log, "velorkan.ini.lock"), 1);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_NE(read_file(dir.path() / "velorkan.ini").find("vc = 3"), std::string::npos);
}

TEST(LockWait, TheServicesGoOnWithoutALockAStoppedCopyHoldsAndSaySoOnce) {
  TempDir dir;
  StoppedCopy stopped(dir.path() / "services.ini.lock");
  ASSERT_TRUE(stopped.holding());
  RecordingLog log;
  platform::LocalServices services(dir.path() / "services.ini", true, &log);
  EXPECT_TRUE(finishes_while_stopped(stopped, [&] {
    services.sign_in();
    services.post_achievement("ach_recipe4", 100);
    services.post_score("lb_total_score", 2775);
  }));
  EXPECT_EQ(lines_naming(log, "services.ini.lock"), 1);
  EXPECT_EQ(log.lines.size(), 1u);
  const std::string text = read_file(dir.path() / "services.ini");
  EXPECT_NE(text.find("ach_recipe4 = 100"), std::string::npos) << text;
  EXPECT_NE(text.find("lb_total_score = 2775"), std::string::npos) << text;
}

}  // namespace
