// The player's language is presentation: the recorded scripts dump byte for byte the same in
// every language, the pseudo-locale included.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_world.hpp"
#include "support/golden_scripts.hpp"
#include "support/text_files.hpp"

namespace {

using testing_support::args_of;
using testing_support::output_of;
const auto text_of = testing_support::read_file;

const std::filesystem::path kGolden = std::filesystem::path(TRAYRUSH_FIXTURES) / "golden";

TEST(LanguageDump, EveryLanguageDumpsTheRecordedGame) {
  for (const char* script_name : {"menu", "day5"}) {
    const auto script = kGolden / (std::string(script_name) + ".script");
    const std::string want = text_of(kGolden / (std::string(script_name) + ".dumps"));
    // An empty recording would equal the output of a run that printed nothing, so the comparison
    // below would pass without comparing a dump.
    ASSERT_FALSE(want.empty()) << script_name;
    for (const char* lang : {"de", "pt_BR", "en@long"}) {
      // A new data directory for each run, so that nothing one language's run writes there can
      // reach the next.
      testing_support::TempDir dir;
      const std::string command = std::string(TRAYRUSH_BINARY) + " --headless --script " +
                                  script.string() + " " + args_of(text_of(script)) + " --lang " +
                                  lang + " --data-dir " + dir.path().string() + " 2>/dev/null";
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both dumps in full on a
      // mismatch; the script and language are enough to repeat the run.
      EXPECT_TRUE(output_of(command) == want) << script_name << " in " << lang;
    }
  }
}

}  // namespace
