#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "online/outbox.hpp"
#include "support/game_world.hpp"

namespace {

TEST(Outbox, KeepsEachDayInOrderAcrossRunsUntilAnswered) {
  testing_support::TempDir dir;
  const auto folder = dir.path() / "outbox";
  {
    online::Outbox box(folder);
    box.add("day one");
    box.add("day two");
  }
  // A temporary left by a cut-short write, or anything else, is no post.
  std::ofstream(folder / "x.replay.Ab12Cd") << "half";
  std::ofstream(folder / "notes.txt") << "mine";
  online::Outbox again(folder);
  auto waiting = again.waiting();
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0].text, "day one");
  EXPECT_EQ(waiting[1].text, "day two");
  again.remove(waiting[0].name);
  waiting = online::Outbox(folder).waiting();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].text, "day two");
}

// The browser reads its saved folder back from its database before each copy out: every change
// the queue made, made again on what was read back, must leave the queue as this run left it.
TEST(Outbox, ItsChangesMadeAgainOnAFolderReadBackLeaveTheQueueAsItWas) {
  testing_support::TempDir dir;
  const auto folder = dir.path() / "outbox";
  std::vector<std::function<void()>> again;
  online::Outbox box(folder, [&](std::function<void()> change) { again.push_back(change); });
  box.add("day one");
  box.add("day two");
  const auto copied = dir.path() / "copied";
  std::filesystem::copy(folder, copied);  // the database, once both were copied out
  box.remove(box.waiting()[0].name);
  ASSERT_EQ(again.size(), 3u);
  for (const bool database_held_them : {false, true}) {
    std::filesystem::remove_all(folder);
    if (database_held_them) {
      std::filesystem::copy(copied, folder);
    } else {
      std::filesystem::create_directories(folder);
    }
    for (const auto& change : again) change();
    const auto waiting = online::Outbox(folder).waiting();
    ASSERT_EQ(waiting.size(), 1u) << database_held_them;
    EXPECT_EQ(waiting[0].text, "day two");
  }
}

TEST(Outbox, WithoutAFolderKeepsThemInMemory) {
  online::Outbox box(std::nullopt);
  box.add("a day");
  const auto waiting = box.waiting();
  ASSERT_EQ(waiting.size(), 1u);
  box.remove(waiting[0].name);
  EXPECT_TRUE(box.waiting().empty());
}

}  // namespace
