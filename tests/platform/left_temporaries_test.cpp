// A save cut short by a kill leaves its temporary behind; the next copy to hold the lock clears
// them away, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "support/game_world.hpp"
#include "support/stopped_copy.hpp"
#include "support/text_files.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::StoppedCopy;
using testing_support::TempDir;
using testing_support::write_file;

struct SavedFile {
  const char* name;
  std::function<void(const fs::path& dir)> use;  // one use of the file, as the game makes it
};

void PrintTo(const SavedFile& file, std::ostream* out) {
  *out << file.name;
}

const SavedFile kFiles[] = {
    {"velorkan.ini",
     [](const fs::path& dir) {
       platform::IniStorage storage(dir, nullptr);
       storage.open("velorkan.ini");
       storage.close();
     }},
    {"services.ini",
     [](const fs::path& dir) {
       platform::LocalServices services(dir / "services.ini", true, nullptr);
       services.sign_in();
     }},
};

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Left by killed saves of the file, then names that only look alike or are not files.
std::set<std::string> plant(const fs::path& dir, const std::string& file) {
  for (const char* suffix : {".Ab12Cd", ".zzzzzz", ".000000"})
    write_file(dir / (file + suffix), "[da");
  const std::set<std::string> kept = {
      file + ".lock",  file + ".bak",      file + ".Ab12C",  file + ".Ab12Cde", file + ".Ab-2Cd",
      file + "Ab12Cd", "other.ini.Ab12Cd", file + ".Dir123", file + ".Lnk123",  "victim"};
  for (const auto& name : kept) {
    if (name == file + ".Dir123") {
      fs::create_directory(dir / name);
    } else if (name == file + ".Lnk123") {
      fs::create_symlink(dir / "victim", dir / name);
    } else {
      write_file(dir / name, "keep");
    }
  }
  return kept;
}

class LeftTemporaries : public testing::TestWithParam<SavedFile> {};

TEST_P(LeftTemporaries, AreRemovedByTheCopyHoldingTheLockAndNothingElseIs) {
  TempDir dir;
  const std::string file = GetParam().name;
  const std::set<std::string> kept = plant(dir.path(), file);
  GetParam().use(dir.path());
  std::set<std::string> expected = kept;
  if (fs::exists(dir.path() / file)) expected.insert(file);
  EXPECT_EQ(names_in(dir.path()), expected);
}

// A copy that holds the lock may be writing its temporary right now.
TEST_P(LeftTemporaries, StayWhileAnotherCopyHoldsTheLock) {
  TempDir dir;
  const std::string file = GetParam().name;
  plant(dir.path(), file);
  StoppedCopy stopped(dir.path() / (file + ".lock"));
  ASSERT_TRUE(stopped.holding());
  const std::set<std::string> before = names_in(dir.path());
  GetParam().use(dir.path());
  std::set<std::string> after = names_in(dir.path());
  after.erase(file);
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(BothFiles, LeftTemporaries, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<SavedFile>& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
