/*
 * Checks that an account written to an INI file is read back unchanged, that the file ends up with
 * mode 0600 whether it is new or was already there, and that incomplete or malformed text gives no
 * account. Each test works in a temporary folder of its own.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "online/account.hpp"
#include "support/game_world.hpp"

namespace {

mode_t mode_of(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits, so a regular file's 0100600 compares equal to 0600.
  return info.st_mode & 0777;
}

TEST(AccountFile, IsWrittenPrivateAndReadBack) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "account.ini";
  ASSERT_FALSE(online::write_account(file, {"ab12", "5ec7e7"}));
  EXPECT_EQ(mode_of(file), 0600u);
  const auto account = online::read_account(file);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->player, "ab12");
  EXPECT_EQ(account->secret, "5ec7e7");
}

TEST(AccountFile, OneMadeReadableByOthersIsNarrowedBeforeTheSecretGoesIn) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "account.ini";
  std::ofstream(file) << "[account]\n";
  ::chmod(file.c_str(), 0644);
  ASSERT_FALSE(online::write_account(file, {"ab12", "5ec7e7"}));
  EXPECT_EQ(mode_of(file), 0600u);
}

TEST(AccountFile, HalfAnAccountOrOddCharactersAreNoAccount) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "account.ini";
  for (const char* text :
       {"", "[account]\nplayer = ab\n", "[account]\nsecret = cd\n",
        "[account]\nplayer = a b\nsecret = cd\n", "[other]\nplayer = ab\nsecret = cd\n"}) {
    // Opening the stream truncates the file, and the unnamed stream closes at the end of the
    // statement, so the read sees this text alone.
    std::ofstream(file) << text;
    EXPECT_FALSE(online::read_account(file)) << text;
  }
  EXPECT_FALSE(online::read_account(dir.path() / "missing.ini"));
}

}  // namespace
