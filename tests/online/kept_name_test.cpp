/*
 * Checks that a chosen name and its waiting flag survive a write and a read, and that an absent or
 * empty name reads as none, whether the text was put there by hand or by write_kept_name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "online/kept_name.hpp"
#include "support/game_world.hpp"

namespace {

TEST(KeptName, AWaitingNameAndASentOneAreReadBackAsWritten) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "name.ini";
  for (const online::KeptName& name :
       {online::KeptName{"Speedy Taco", true}, online::KeptName{"O'Brien-2.0", false}}) {
    // Both names go to the same file, so the second pass also shows that a write replaces the
    // earlier name and flag.
    ASSERT_FALSE(online::write_kept_name(file, name));
    const auto read = online::read_kept_name(file);
    ASSERT_TRUE(read) << name.name;
    EXPECT_EQ(read->name, name.name);
    EXPECT_EQ(read->waiting, name.waiting);
  }
}

TEST(KeptName, NoNameAnEmptyOneOrAMissingFileIsNoName) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "name.ini";
  for (const char* text :
       {"", "[name]\n", "[name]\nchosen =\nsent = no\n", "[other]\nchosen = Sunny Bagel\n"}) {
    std::ofstream(file) << text;
    EXPECT_FALSE(online::read_kept_name(file)) << text;
  }
  // A refused name is written away.
  ASSERT_FALSE(online::write_kept_name(file, {"", false}));
  EXPECT_FALSE(online::read_kept_name(file));
  EXPECT_FALSE(online::read_kept_name(dir.path() / "missing.ini"));
}

}  // namespace
