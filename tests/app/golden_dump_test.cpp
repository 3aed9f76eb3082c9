// The same seed and script give the same dumps, byte for byte, as the recorded ones: a change
// meant to be invisible (speed, layout) must not move a single byte. After a change of the
// game's behaviour that is meant, script/golden rewrites the expected files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/rules.hpp"
#include "support/game_world.hpp"
#include "support/golden_scripts.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::args_of;
using testing_support::output_of;
const auto text_of = testing_support::read_file;

const std::filesystem::path kGolden = std::filesystem::path(TRAYRUSH_FIXTURES) / "golden";

// Where two outputs first part, with a little of each, so that a failure says what moved.
std::string first_difference(const std::string& want, const std::string& got) {
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  const size_t from = i < 80 ? 0 : i - 80;
  const size_t line = static_cast<size_t>(std::count(want.begin(), want.begin() + i, '\n')) + 1;
  return "dump line " + std::to_string(line) + ", byte " + std::to_string(i) + "\n  want ..." +
         want.substr(from, 200) + "\n  got  ..." + got.substr(from, 200);
}

constexpr const char* kHowToRecord =
    "\nIf the game is meant to behave differently now, script/golden records the new dumps.";

class GoldenDumpTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenDumpTest, SameScriptGivesTheRecordedDumps) {
  const auto script = kGolden / (GetParam() + ".script");
  testing_support::TempDir dir;
  const std::string command = std::string(TRAYRUSH_BINARY) + " --headless --script " +
                              script.string() + " " + args_of(text_of(script)) + " --data-dir " +
                              dir.path().string() + " 2>/dev/null";
  const auto full = kGolden / (GetParam() + ".dumps");
  if (std::filesystem::exists(full)) {
    const std::string want = text_of(full);
    const std::string got = output_of(command);
    EXPECT_TRUE(want == got) << first_difference(want, got) << kHowToRecord;
  } else {
    const std::string want = text_of(kGolden / (GetParam() + ".sha256"));
    EXPECT_EQ(want, output_of(command + " | sha256sum | cut -d' ' -f1")) << kHowToRecord;
  }
}

// The dumps a rules version was recorded with, from the ledger beside them.
std::string ledger_digest(int rules) {
  std::istringstream in(text_of(kGolden / "rules.txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    int version = 0;
    std::string digest;
    if (words >> version >> digest && version == rules) return digest;
  }
  return {};
}

// A replay is scored by the rules it was played under: dumps that moved mean a played day's
// result may have moved, so they come with a new rules version.
TEST(GoldenRules, TheDumpsMoveOnlyWithANewRulesVersion) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kGolden)) {
    const auto ext = entry.path().extension();
    if (ext == ".dumps" || ext == ".sha256") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  testing_support::TempDir dir;
  const auto all = dir.path() / "all";
  {
    std::ofstream out(all, std::ios::binary);
    for (const auto& f : files) out << text_of(f);
  }
  const std::string digest = output_of("sha256sum < " + all.string() + " | cut -d' ' -f1");
  const std::string recorded = ledger_digest(replay::kRulesVersion);
  EXPECT_EQ(recorded + "\n", digest)
      << "the golden dumps are not the ones recorded under rules version " << replay::kRulesVersion
      << ": when a played day's result may move, raise kRulesVersion (src/replay/rules.hpp) and "
         "run script/golden, which records the new version beside the new dumps";
  EXPECT_EQ(ledger_digest(replay::kRulesVersion + 1), "") << "the ledger is ahead of the game";
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenDumpTest,
                         ::testing::Values("menu", "pause", "day5", "day20", "whole_game"),
                         [](const auto& info) { return info.param; });

}  // namespace
