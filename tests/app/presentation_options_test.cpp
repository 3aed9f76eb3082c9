// --subtitles and --reduced-motion: on or off, anything else refused before the game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.hpp"

namespace {

using testing_support::run_program;

TEST(PresentationOptions, OnAndOffAreTakenAndTheHelpNamesThem) {
  for (const char* flag : {"--subtitles", "--reduced-motion"}) {
    for (const char* value : {"on", "off"}) {
      testing_support::ProgramSetup setup;
      setup.input = "step 5\nquit\n";
      const auto run =
          run_program({TRAYRUSH_BINARY, flag, value, "--headless", "--script", "-"}, setup);
      EXPECT_EQ(run.status, 0) << flag << ' ' << value << ": " << run.err;
    }
  }
  const auto help = run_program({TRAYRUSH_BINARY, "--help"});
  EXPECT_NE(help.out.find("--subtitles"), std::string::npos);
  EXPECT_NE(help.out.find("--reduced-motion"), std::string::npos);
}

TEST(PresentationOptions, AnythingElseIsRefusedWithStatus2) {
  for (const char* flag : {"--subtitles", "--reduced-motion"}) {
    for (const char* value : {"yes", "1", ""}) {
      const auto run = run_program({TRAYRUSH_BINARY, flag, value, "--headless", "--script", "-"});
      EXPECT_EQ(run.status, 2) << flag << " '" << value << "'";
      EXPECT_NE(run.err.find(flag), std::string::npos) << run.err;
    }
  }
}

}  // namespace
