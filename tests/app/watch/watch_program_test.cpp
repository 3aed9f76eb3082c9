// The program watches a replay named on its command line, in a window (the offscreen driver) as
// a script steps it, with its bar in the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "replay/rules.hpp"
#include "support/game_world.hpp"
#include "support/run_program.hpp"
#include "support/text_files.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::ProgramSetup;

class WatchProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Day 20 played from the recorded script; the game keeps it in replays/.
    ProgramSetup play;
    play.input = "";
    const ProgramRun run =
        testing_support::run_program({TRAYRUSH_BINARY, "--headless", "--script",
                                      std::string(TRAYRUSH_FIXTURES) + "/day20.script", "--seed",
                                      "20", "--day", "20", "--data-dir", data.path().string()},
                                     play);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& entry : fs::directory_iterator(data.path() / "replays")) file = entry.path();
    ASSERT_EQ(file.extension(), ".trayrush-replay");
  }
  ProgramRun watch(const std::vector<std::string>& args, const std::string& script) {
    ProgramSetup setup;
    setup.input = script;
    setup.env["SDL_VIDEODRIVER"] = "offscreen";
    setup.env["SDL_AUDIODRIVER"] = "dummy";
    std::vector<std::string> argv{TRAYRUSH_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return testing_support::run_program(argv, setup);
  }
  testing_support::TempDir data;
  fs::path file;
};

// The colour at a scene point of a PNG the game wrote.
SDL_Color pixel(const fs::path& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  const SDL_Color c{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return c;
}

TEST_F(WatchProgram, AWindowedScriptWatchesTheDayWithTheBarOverTheFloor) {
  const fs::path shot = data.path() / "watching.png";
  const ProgramRun run = watch({"--replay", file.string(), "--script", "-"},
                               "step 600\ntap 427 300\nstep 1\nshot " + shot.string() +
                                   "\ntap 148 40\nstep 9\ndump\nquit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["scene"], "room_game");
  EXPECT_EQ(dump["globals"]["nivel"], 20);
  // A script's steps play the replay whatever the bar says: the pause holds real time only.
  EXPECT_EQ(dump["step"], 610);
  // The bar lies over the floor's top band.
  const SDL_Color pause = pixel(shot, 148, 44);
  EXPECT_GT(pause.r, pause.b + 120) << "the pause button is orange, over the night's windows";
}

TEST_F(WatchProgram, TheFileAloneIsWatchedAndTheBarsBackEndsIt) {
  const ProgramRun run = watch({file.string(), "--headless", "--script", "-"}, "step 5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["step"], 5);
  // In the window the bar's back button leaves, which ends the program.
  const ProgramRun left =
      watch({file.string(), "--script", "-"}, "step 5\ntap 48 40\nstep 5\ndump\n");
  EXPECT_EQ(left.status, 0) << left.err;
  EXPECT_EQ(left.out, "");
}

TEST_F(WatchProgram, AFileThatIsNoReplayIsRefusedWithItsReason) {
  const fs::path other = data.path() / "other.trayrush-replay";
  testing_support::write_file(other, "no replay at all\n");
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "a script with pictures" : "the window alone");
    std::vector<std::string> args{other.string()};
    if (window) args.insert(args.end(), {"--script", "-"});
    const ProgramRun run = watch(args, "quit\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(other.string()), std::string::npos) << run.err;
  }
  // Another rules version would show another day than the one played.
  std::string text = testing_support::read_file(file);
  const std::string rules = "\nrules " + std::to_string(replay::kRulesVersion) + "\n";
  text.replace(text.find(rules), rules.size(), "\nrules 99\n");
  const fs::path later = data.path() / "later.trayrush-replay";
  testing_support::write_file(later, text);
  const ProgramRun refused = watch({later.string(), "--script", "-"}, "quit\n");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("rules version 99"), std::string::npos) << refused.err;
  const ProgramRun both = watch({"--replay", file.string(), file.string()}, "");
  EXPECT_EQ(both.status, 2);
}

}  // namespace
