// A copy of the game stopped in the middle of a save (or another user's copy on a shared folder)
// keeps the lock: the other copy waits a while for it, says so once and plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "support/game_world.hpp"
#include "support/stopped_copy.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::read_file;
using testing_support::StoppedCopy;
using testing_support::TempDir;

class RecordingLog final : public platform::Log {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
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
