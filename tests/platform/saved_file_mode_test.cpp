// A saved file keeps the permissions its owner gave it; a new one gets what the umask allows.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/saved_file.hpp"
#include "support/game_world.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::TempDir;
using testing_support::write_file;

// A new file gets 0666 less the umask's bits: 022 gives 0644, 077 gives 0600 and 002 gives 0664.
// With an old file the umask plays no part and the expected mode is the old one.
struct ModeCase {
  mode_t umask;
  std::optional<mode_t> old_mode;  // nothing: no file yet
  mode_t expected;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << std::oct << "umask 0" << c.umask << ", ";
  if (c.old_mode) {
    *out << "old file 0" << *c.old_mode;
  } else {
    *out << "new file";
  }
}

class SavedFileMode : public testing::TestWithParam<ModeCase> {};

TEST_P(SavedFileMode, IsTheOldFilesOrElseWhatTheUmaskAllows) {
  TempDir dir;
  const auto file = dir.path() / "velorkan.ini";
  if (GetParam().old_mode) {
    write_file(file, "[data]\nvc = 1\n");
    // Set with chmod because the umask does not touch it, as it would the mode of a file being
    // created.
    ASSERT_EQ(::chmod(file.c_str(), *GetParam().old_mode), 0);
  }
  // The umask belongs to the whole process, so it is changed just for the replacement and put back
  // before the first assertion, which could leave the test early.
  const mode_t old_umask = ::umask(GetParam().umask);
  const auto error = platform::replace_file(file, "[data]\nvc = 2\n");
  ::umask(old_umask);
  ASSERT_FALSE(error) << *error;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries and keeps the permissions with the
  // set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, GetParam().expected) << std::oct << (info.st_mode & 07777);
}

// The old modes differ from what the umask would give, in both directions: 0600 under 022 must not
// widen to 0644, and 0664 under 077 must not shrink to 0600.
INSTANTIATE_TEST_SUITE_P(Cases, SavedFileMode,
                         testing::Values(ModeCase{022, std::nullopt, 0644},
                                         ModeCase{077, std::nullopt, 0600},
                                         ModeCase{002, std::nullopt, 0664},
                                         ModeCase{022, 0600, 0600}, ModeCase{022, 0640, 0640},
                                         ModeCase{077, 0664, 0664}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           char name[32];
                           // Gives names such as umask022_new and umask022_old640, which are
                           // unique among the cases, as GoogleTest requires.
                           if (info.param.old_mode) {
                             std::snprintf(name, sizeof name, "umask%03o_old%03o", info.param.umask,
                                           *info.param.old_mode);
                           } else {
                             std::snprintf(name, sizeof name, "umask%03o_new", info.param.umask);
                           }
                           return std::string(name);
                         });

}  // namespace

namespace {

// A folder shared through a group: the file stays readable by that group.
TEST(SavedFileGroup, IsTheOldFilesWhereTheOwnerMayGiveIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file any group";
  TempDir dir;
  const auto file = dir.path() / "velorkan.ini";
  write_file(file, "[data]\nvc = 1\n");
  // An owner of -1 leaves the owner as it is; only the group changes, to a number the replacement
  // would not normally get by itself.
  ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), 65534), 0);
  ASSERT_FALSE(platform::replace_file(file, "[data]\nvc = 2\n"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // A replacement made as a new file would take its group from the process or the folder, so the
  // old one has to be carried over.
  EXPECT_EQ(info.st_gid, 65534u);
}

}  // namespace
