// A save that fails says why once; a different failure later is said too, however many saves
// fail the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "support/file_size_limit.hpp"
#include "support/game_world.hpp"

namespace {

using testing_support::TempDir;

// Keeps the lines in the order they were said, which the test relies on to tell the lock's failure
// from the write's.
class RecordingLog final : public platform::Log {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

struct FailingFile {
  const char* name;
  std::function<void(const std::filesystem::path& dir, platform::Log* log)> saves;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the file's name for
// the parameter.
void PrintTo(const FailingFile& file, std::ostream* out) {
  *out << file.name;
}

class SaveFailures : public testing::TestWithParam<FailingFile> {};

// The lock cannot be opened (a folder has its name) and the disk is full: two failures, each
// said once over three saves.
TEST_P(SaveFailures, EachDistinctFailureIsSaidOnce) {
  TempDir dir;
  // The folder takes the lock file's name, for example velorkan.ini.lock, so opening that name as
  // a file fails.
  std::filesystem::create_directory(dir.path() / (std::string(GetParam().name) + ".lock"));
  RecordingLog log;
  {
    // Eight bytes are fewer than either file's text needs. The limit lasts for this block alone,
    // so it is over before the checks run.
    testing_support::FileSizeLimit full_disk(8);
    GetParam().saves(dir.path(), &log);
  }
  ASSERT_EQ(log.lines.size(), 2u) << (log.lines.empty() ? "" : log.lines[0]);
  EXPECT_NE(log.lines[0].find("cannot open"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("cannot write"), std::string::npos) << log.lines[1];
  // A failed write must not leave a cut-off file under the real name.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    BothFiles, SaveFailures,
    testing::Values(FailingFile{"velorkan.ini",
                                [](const std::filesystem::path& dir, platform::Log* log) {
                                  // One storage object serves all three rounds, so it can know
                                  // what it has already said; a new one each time would start
                                  // afresh.
                                  platform::IniStorage storage(dir, log);
                                  for (int launch = 1; launch <= 3; ++launch) {
                                    storage.open("velorkan.ini");
                                    storage.write("data", "vc", launch);
                                    storage.close();
                                  }
                                }},
                    FailingFile{"services.ini",
                                [](const std::filesystem::path& dir, platform::Log* log) {
                                  platform::LocalServices services(dir / "services.ini", true, log);
                                  services.sign_in();
                                  // The three posts are the three saves. The second score is
                                  // higher than the first, so it changes the best score as well as
                                  // the history.
                                  services.post_achievement("ach_recipe4", 100);
                                  services.post_score("lb_total_score", 2775);
                                  services.post_score("lb_total_score", 3000);
                                }}),
    [](const testing::TestParamInfo<FailingFile>& info) {
      // Test names may hold only letters, digits and underscores, so the name is cut at the dot:
      // velorkan.ini gives velorkan.
      std::string name = info.param.name;
      return name.substr(0, name.find('.'));
    });

}  // namespace
