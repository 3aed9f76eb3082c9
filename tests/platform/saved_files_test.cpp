// The saved files under things that go wrong on players' machines: a file that cannot be read,
// two copies of the game at once, a planted link, a full disk, hand-edited values.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/globals.hpp"
#include "core/saved_data.hpp"
#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "support/file_size_limit.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// Keeps the log lines in memory so that a test can count warnings afterwards. count_of counts
// lines, so a word that occurs twice in one line counts once.
class RecordingLog final : public platform::Log {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  int count_of(const std::string& word) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(word) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

// Runs a check in a child process as a user who cannot read another's file (root reads
// everything); the child's report comes back as text.
std::string as_another_user(const std::function<std::string()>& check) {
  int report[2];
  if (::pipe(report) != 0) return "no pipe";
  const pid_t pid = ::fork();
  // The child works on a copy of the parent's memory, so only the pipe and the files on disk carry
  // anything back.
  if (pid == 0) {
    ::close(report[0]);
    // The group goes first, because without root's user id the process may no longer change it. A
    // caller that is not root stays as it is. _exit skips the destructors and exit handlers copied
    // from the parent.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    const std::string text = check();
    const bool sent =
        ::write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 4);
  }
  ::close(report[1]);
  std::string text;
  char buffer[256];
  // Ends when no writing end is open any more, which is why the parent has closed its own.
  // Emptying the pipe before waitpid also keeps a long report from blocking the child.
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  ::close(report[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Exit codes 3 and 4 or a death by signal become "child failed", which matches no expected
  // report.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child failed";
}

TEST(SavedFilesTest, AFileThatCannotBeReadIsNeverReplaced) {
  TempDir dir;
  // The folder is open to all, so the other user could put a new file in place of the unreadable
  // one; file permissions alone would not prevent it.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const auto saved = dir.path() / "velorkan.ini";
  const std::string progress = "[data]\nvc = 5\nhscore = 9000\nnivel = 12\n";
  write_file(saved, progress);
  std::filesystem::permissions(saved, std::filesystem::perms::none);
  // A failed expectation in the child would not reach this process, so the state comes back as
  // text.
  const std::string report = as_another_user([&] {
    platform::headless::SilentAudio audio;
    platform::headless::QuietDevice device;
    RecordingLog log;
    app::SessionSettings settings;
    settings.data_dir = dir.path();
    app::Session session(settings, &audio, &device, &log);
    session.boot();
    auto& g = core::globals(session.world());
    g.musica = 0;
    // Both saves come after the failed read, and each would write defaults over the progress if it
    // went ahead.
    core::save_sound_switch(session.world());
    core::save_progress(session.world());
    std::ostringstream out;
    out << "vc=" << g.veces_jugado << " nivel=" << g.nivel
        << " warnings=" << log.count_of("velorkan.ini");
    return out.str();
  });
  EXPECT_EQ(report, "vc=1 nivel=1 warnings=1");  // defaults in memory, said once
  std::filesystem::permissions(saved, std::filesystem::perms::owner_read);
  EXPECT_EQ(read_file(saved), progress);
}

// Two copies of the game on one folder, each counting its own keys and one shared key, while a
// third reads the file as a player's tool would.
TEST(SavedFilesTest, TwoCopiesOnOneFolderLoseNoKeyAndNeverShowATornFile) {
  TempDir dir;
  constexpr int kRounds = 100;
  std::atomic<bool> writing{true};
  std::atomic<int> bad_reads{0};
  // Each thread has its own storage object, so the two share nothing but the files, much as two
  // running games would.
  const auto copy = [&](const std::string& name) {
    platform::IniStorage storage(dir.path(), nullptr);
    for (int i = 0; i < kRounds; ++i) {
      storage.open("velorkan.ini");
      // Each increment reads and writes between one open and its close. If both copies could read
      // 10 and then both write 11, a count would be lost.
      storage.write("data", name, storage.read("data", name, 0) + 1);
      storage.write("data", "shared", storage.read("data", "shared", 0) + 1);
      storage.close();
    }
  };
  {
    // The file has to exist with its section before the reader starts, or the first reads would
    // count as bad.
    platform::IniStorage first(dir.path(), nullptr);
    first.open("velorkan.ini");
    first.write("data", "shared", 0);
    first.close();
  }
  std::thread reader([&] {
    while (writing) {
      // Missing, empty or cut short are all losses a player could see.
      const std::string text = read_file(dir.path() / "velorkan.ini");
      // The prefix test comes first and rejects empty text, for which back() would be undefined.
      if (text.rfind("[data]", 0) != 0 || text.back() != '\n') ++bad_reads;
    }
  });
  std::thread a(copy, "a"), b(copy, "b");
  a.join();
  b.join();
  // Cleared only after both writers are done, so the reader runs on through their 200 saves.
  writing = false;
  reader.join();
  platform::IniStorage check(dir.path(), nullptr);
  check.open("velorkan.ini");
  EXPECT_EQ(check.read("data", "a", -1), kRounds);
  EXPECT_EQ(check.read("data", "b", -1), kRounds);
  EXPECT_EQ(check.read("data", "shared", -1), 2 * kRounds);
  check.close();
  EXPECT_EQ(bad_reads, 0);
}

TEST(SavedFilesTest, ALinkPlantedAtATemporaryOrLockNameIsNeverFollowed) {
  TempDir dir;
  const auto victim = dir.path() / "victim.txt";
  write_file(victim, "keep me\n");
  for (const char* name :
       {"velorkan.ini.tmp", "velorkan.ini.lock", "services.ini.tmp", "services.ini.lock"}) {
    // Opening one of these names for writing in the ordinary way would go through the link and
    // change victim.txt.
    std::filesystem::create_symlink(victim, dir.path() / name);
  }
  RecordingLog log;
  platform::IniStorage storage(dir.path(), &log);
  storage.open("velorkan.ini");
  storage.write("data", "vc", 1);
  storage.close();
  platform::LocalServices services(dir.path() / "services.ini", true, &log);
  services.sign_in();
  services.post_achievement("ach_recipe4", 100);
  EXPECT_EQ(read_file(victim), "keep me\n");
  EXPECT_NE(read_file(dir.path() / "velorkan.ini").find("vc = 1"), std::string::npos);
  // The services object is still alive here, so the post itself has written this, not a
  // destructor.
  EXPECT_NE(read_file(dir.path() / "services.ini").find("ach_recipe4 = 100"), std::string::npos);
}

TEST(SavedFilesTest, AFullDiskKeepsTheOldServicesFileWholeAndSaysSoOnce) {
  TempDir dir;
  const auto file = dir.path() / "services.ini";
  RecordingLog log;
  {
    platform::LocalServices services(file, true, &log);
    services.sign_in();
    services.post_achievement("ach_recipe4", 100);
    services.post_score("lb_total_score", 2375);
  }
  const std::string before = read_file(file);
  ASSERT_FALSE(before.empty());
  {
    platform::LocalServices services(file, true, &log);
    services.sign_in();
    // Two posts run into the limit, yet the log below may hold only one line about it.
    testing_support::FileSizeLimit full_disk(8);
    services.post_achievement("ach_recipe5", 100);
    services.post_achievement("ach_recipe6", 100);
  }
  EXPECT_EQ(read_file(file), before);
  EXPECT_EQ(log.count_of("services"), 1) << (log.lines.empty() ? "" : log.lines[0]);
  // A failed save has to clear away its temporary file; the lock file may stay.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const auto name = entry.path().filename().string();
    EXPECT_TRUE(name == "services.ini" || name == "services.ini.lock") << name << " left behind";
  }
}

TEST(SavedFilesTest, ServicesValuesThatAreNotFiniteNumbersInRangeCountAsMissing) {
  TempDir dir;
  const auto file = dir.path() / "services.ini";
  write_file(file,
             "[achievements]\nach_recipe4 = 250\nach_recipe5 = -3\nach_recipe6 = 50abc\n"
             "ach_recipe7 = 100\nach_recipe8 = inf\n"
             "[leaderboards]\nlb_total_score = nan\nlb_other = -10\nlb_kept = 700\n");
  platform::LocalServices services(file, true, nullptr);
  services.sign_in();
  std::vector<std::string> achievements;
  for (const auto& a : services.achievements()) achievements.push_back(a.id);
  // 250 and -3 are out of range, 50abc is only partly a number and inf is not finite, so one
  // achievement remains.
  EXPECT_EQ(achievements, std::vector<std::string>{"ach_recipe7"});
  ASSERT_EQ(services.leaderboards().size(), 1u);
  EXPECT_EQ(services.leaderboards()[0].board, "lb_kept");
  // If the stored nan were taken as the best, a test such as 500 > nan would be false and the new
  // score could be lost.
  services.post_score("lb_total_score", 500);
  // A second object reads the file afresh, so this checks what was saved and not what the first
  // one remembers.
  platform::LocalServices again(file, true, nullptr);
  again.sign_in();
  std::map<std::string, double> best;
  for (const auto& e : again.leaderboards()) best[e.board] = e.best;
  EXPECT_EQ(best, (std::map<std::string, double>{{"lb_kept", 700}, {"lb_total_score", 500}}));
}

// A zero byte in the file ends the INI reader's text: the keys after it were read as missing
// and the boot's write of the launch count then dropped them from the file.
TEST(SavedFilesTest, KeysAfterAZeroByteAreStillReadAndKept) {
  TempDir dir;
  const auto saved = dir.path() / "velorkan.ini";
  const char text[] = "[data]\nnivel = 7\n\0\0\nhscore = 1200\nmusica = 0\neula = 1\n";
  // The length is given because a string built from the pointer alone would end at the first zero
  // byte. sizeof also counts the closing zero, hence the minus one.
  write_file(saved, std::string(text, sizeof text - 1));
  platform::IniStorage storage(dir.path(), nullptr);
  storage.open("velorkan.ini");
  EXPECT_EQ(storage.read("data", "nivel", 1), 7);
  EXPECT_EQ(storage.read("data", "hscore", 0), 1200);
  EXPECT_EQ(storage.read("data", "musica", 1), 0);
  EXPECT_EQ(storage.read("data", "eula", 0), 1);
  storage.write("data", "vc", 1);
  storage.close();
  // Opened again to see that saving vc has kept the other keys.
  storage.open("velorkan.ini");
  EXPECT_EQ(storage.read("data", "hscore", 0), 1200);
  storage.close();
}

}  // namespace
