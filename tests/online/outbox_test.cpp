#include <gtest/gtest.h>

#include <fstream>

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

TEST(Outbox, WithoutAFolderKeepsThemInMemory) {
  online::Outbox box(std::nullopt);
  box.add("a day");
  const auto waiting = box.waiting();
  ASSERT_EQ(waiting.size(), 1u);
  box.remove(waiting[0].name);
  EXPECT_TRUE(box.waiting().empty());
}

}  // namespace
