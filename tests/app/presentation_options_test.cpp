// --subtitles and --reduced-motion: on or off, anything else refused before the game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_world.hpp"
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

// The words and the calm pictures are drawn for the player alone: a scripted window run of a
// played stretch of day 12 dumps the same with both on as with both off, shots taken between.
TEST(PresentationOptions, SubtitlesAndReducedMotionLeaveTheDumpsAsTheyWere) {
  const auto dumps = [](bool on) {
    testing_support::TempDir dir;
    testing_support::ProgramSetup setup;
    setup.env["SDL_VIDEODRIVER"] = "offscreen";
    setup.env["SDL_AUDIODRIVER"] = "dummy";
    const std::string shot = (dir.path() / "frame.png").string();
    for (int i = 0; i < 12; ++i) {
      setup.input += "step 150\ntap 300 200\nstep 5\nshot " + shot + "\ndump\n";
    }
    setup.input += "quit\n";
    const char* value = on ? "on" : "off";
    const auto run =
        run_program({TRAYRUSH_BINARY, "--script", "-", "--seed", "12", "--day", "12", "--data-dir",
                     dir.path().string(), "--subtitles", value, "--reduced-motion", value},
                    setup);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  };
  const std::string off = dumps(false);
  EXPECT_FALSE(off.empty());
  EXPECT_EQ(dumps(true), off);
}

}  // namespace
