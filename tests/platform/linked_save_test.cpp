// A player may put the saved game elsewhere (a synced folder) and leave a link in its place: the
// link is theirs, so a save replaces the file it points to and the link stays.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "platform/ini_storage.hpp"
#include "platform/replace_file.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// Directory order is unspecified, so a set makes the comparison independent of it. Links are
// listed by their own names and not followed.
std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

struct LinkCase {
  const char* name;
  const char* link_to;  // the link's text, from the data folder; "via" is a second link
  bool target_exists;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing case by its name instead
// of as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

// The parameterised cases are registered under Links/LinkedSave, which keeps them apart from the
// plain TEST(LinkedSave, ...) cases further down.
class LinkedSave : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkedSave, ReplacesTheFileTheLinkPointsToAndKeepsTheLink) {
  TempDir dir;
  const fs::path data = dir.path() / "data", sync = dir.path() / "sync";
  fs::create_directories(data);
  fs::create_directories(sync);
  const fs::path target = sync / "velorkan.ini", link = data / "velorkan.ini";
  // Without the target the link dangles, and the save has to create the file at its far end.
  if (GetParam().target_exists) write_file(target, "[data]\nvc = 1\n");
  const std::string link_to = GetParam().link_to;
  if (link_to == "via") {
    fs::create_symlink(target, data / "via.ini");
    // Two hops: this link leads to via.ini beside it, and that one to the file in sync. A save
    // that stopped at the first hop would replace via.ini and leave the target with its old text.
    fs::create_symlink("via.ini", link);
  } else {
    // A relative link is resolved from the folder that holds it, here data, and not from the
    // working directory.
    fs::create_symlink(link_to == "absolute" ? target : fs::path("../sync/velorkan.ini"), link);
  }
  const auto error = platform::replace_file(link, "[data]\nvc = 2\n");
  ASSERT_FALSE(error) << *error;
  // is_symlink looks at the link itself. Renaming a new file over the link would leave a regular
  // file here and the old text in sync.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read_file(target), "[data]\nvc = 2\n");
  EXPECT_EQ(names_in(sync), std::set<std::string>{"velorkan.ini"});
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedSave,
                         testing::Values(LinkCase{"absolute", "absolute", true},
                                         LinkCase{"relative", "relative", true},
                                         LinkCase{"through_another_link", "via", true},
                                         LinkCase{"to_a_file_not_yet_made", "absolute", false}),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(LinkedSave, TheGamesSavesReachTheLinkedFileWithItsPermissions) {
  TempDir dir;
  const fs::path sync = dir.path() / "sync";
  fs::create_directories(sync);
  write_file(sync / "velorkan.ini", "[data]\nvc = 4\nnivel = 6\n");
  ASSERT_EQ(::chmod((sync / "velorkan.ini").c_str(), 0600), 0);
  fs::create_symlink(sync / "velorkan.ini", dir.path() / "velorkan.ini");
  // The leftover lies beside the target and not beside the link, so the last check holds only if
  // the clearing also happens in the target's folder.
  write_file(sync / "velorkan.ini.Ab12Cd", "[da");  // a save cut short
  platform::IniStorage storage(dir.path(), nullptr);
  storage.open("velorkan.ini");
  // Reads 4 and writes 5. Nothing here touches nivel, so finding it afterwards shows that a save
  // carries over the keys it was not asked to change.
  storage.write("data", "vc", storage.read("data", "vc", 0) + 1);
  storage.close();
  EXPECT_TRUE(fs::is_symlink(dir.path() / "velorkan.ini"));
  const std::string text = read_file(sync / "velorkan.ini");
  EXPECT_NE(text.find("vc = 5"), std::string::npos) << text;
  EXPECT_NE(text.find("nivel = 6"), std::string::npos) << text;
  EXPECT_EQ(fs::status(sync / "velorkan.ini").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The exact set rules out the planted leftover, a new temporary and a lock file in the synced
  // folder.
  EXPECT_EQ(names_in(sync), std::set<std::string>{"velorkan.ini"});
}

// Links that lead round in a circle lead nowhere: nothing is written and they stay as they are.
TEST(LinkedSave, ALoopOfLinksIsRefusedAndLeftAlone) {
  TempDir dir;
  const fs::path a = dir.path() / "velorkan.ini", b = dir.path() / "other.ini";
  // The target b does not exist yet, which a symlink allows; the next call closes the circle.
  fs::create_symlink(b, a);
  fs::create_symlink(a, b);
  const auto error = platform::replace_file(a, "[data]\nvc = 2\n");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("velorkan.ini"), std::string::npos) << *error;
  EXPECT_TRUE(fs::is_symlink(a));
  EXPECT_TRUE(fs::is_symlink(b));
  // Both names and no more: the refused save must not leave a temporary behind.
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"velorkan.ini", "other.ini"}));
}

}  // namespace

namespace {

// On a shared folder another user could point the save at any of this player's files.
TEST(LinkedSave, ALinkAnotherUserMadeIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  TempDir dir;
  const fs::path mine = dir.path() / "notes.txt", link = dir.path() / "velorkan.ini";
  write_file(mine, "keep me\n");
  fs::create_symlink(mine, link);
  // lchown changes the owner of the link itself, where chown would follow it and give away
  // notes.txt. The test runs as user 0, so 65534 makes the link another user's while the file
  // stays its own.
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  const auto error = platform::replace_file(link, "[data]\nvc = 2\n");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("another user"), std::string::npos) << *error;
  EXPECT_EQ(read_file(mine), "keep me\n");
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
