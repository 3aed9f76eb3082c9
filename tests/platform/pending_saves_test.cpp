// Another window of the game saves into the browser's database while this one's copy of the
// folder is older: each save, made again on the files as read back, keeps both windows' keys and
// posts, as two desktop games sharing one folder do.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "platform/pending_saves.hpp"
#include "platform/write_through.hpp"
#include "support/game_world.hpp"

namespace {

std::string text_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// What reading the database back does to the window's copy: the other window's file replaces it.
void read_back(const std::filesystem::path& file, const std::string& other_window) {
  std::ofstream(file) << other_window;
}

TEST(PendingSavesTest, ASaveMadeAgainOnTheFileReadBackKeepsTheOtherWindowsKeys) {
  testing_support::TempDir dir;
  platform::IniStorage file(dir.path(), nullptr);
  platform::PendingSaves pending;
  platform::WriteThroughStorage storage(file, {}, &pending);
  storage.open("velorkan.ini");
  storage.write("data", "musica", 0);
  storage.close();
  ASSERT_EQ(pending.waiting(), 1u);

  read_back(dir.path() / "velorkan.ini", "[data]\nvc = 5\nnivel = 4\nmusica = 1\n");
  EXPECT_EQ(pending.redo(), 1u);
  platform::IniStorage check(dir.path(), nullptr);
  check.open("velorkan.ini");
  EXPECT_EQ(check.read("data", "vc", 0), 5);
  EXPECT_EQ(check.read("data", "nivel", 0), 4);
  EXPECT_EQ(check.read("data", "musica", 1), 0);
  check.close();
}

TEST(PendingSavesTest, AScoreMadeAgainJoinsTheOtherWindowsHistoryOnce) {
  testing_support::TempDir dir;
  const auto path = dir.path() / "services.ini";
  platform::LocalServices local(path, true, nullptr);
  platform::PendingSaves pending;
  platform::WriteThroughServices services(local, {}, &pending);
  services.sign_in();
  services.post_score("lb_total_score", 100);
  services.post_achievement("ach_recipe4", 100);
  ASSERT_EQ(pending.waiting(), 2u);

  read_back(path,
            "[achievements]\nach_recipe5 = 100\n[leaderboards]\nlb_total_score = 300\n"
            "[history]\nlb_total_score = 300 200\n");
  EXPECT_EQ(pending.redo(), 2u);
  const auto boards = services.leaderboards();
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(boards[0].best, 300);
  EXPECT_EQ(boards[0].history, (std::vector<double>{100, 300, 200}));
  EXPECT_EQ(services.achievements().size(), 2u);
  const std::string saved = text_of(path);
  EXPECT_NE(saved.find("100 300 200"), std::string::npos) << saved;
  EXPECT_NE(saved.find("ach_recipe4"), std::string::npos) << saved;
  EXPECT_NE(saved.find("ach_recipe5"), std::string::npos) << saved;
}

// A copy that failed to land leaves its saves waiting: the next reading back makes them again.
TEST(PendingSavesTest, SavesWaitUntilTheyHaveLanded) {
  platform::PendingSaves pending;
  int made = 0;
  pending.add([&] { ++made; });
  pending.add([&] { made += 10; });
  EXPECT_EQ(pending.redo(), 2u);
  EXPECT_EQ(pending.redo(), 2u);
  EXPECT_EQ(made, 22);
  pending.landed(1);
  EXPECT_EQ(pending.redo(), 1u);
  EXPECT_EQ(made, 32);
  pending.landed(5);
  EXPECT_EQ(pending.waiting(), 0u);
}

TEST(PendingSavesTest, WithoutReplaysNothingIsLeftToMakeAgain) {
  testing_support::TempDir dir;
  platform::IniStorage file(dir.path(), nullptr);
  platform::PendingSaves pending;
  platform::WriteThroughStorage storage(file, {}, nullptr);
  storage.open("velorkan.ini");
  storage.write("data", "vc", 2);
  storage.close();
  // A boot's reading alone saves nothing to make again either.
  platform::WriteThroughStorage redone(file, {}, &pending);
  redone.open("velorkan.ini");
  EXPECT_EQ(redone.read("data", "vc", 0), 2);
  redone.close();
  EXPECT_EQ(pending.waiting(), 0u);
}

}  // namespace
