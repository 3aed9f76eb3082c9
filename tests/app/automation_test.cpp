// Drives the real binary through its automation interface.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/game_world.hpp"

namespace {

struct GameRun {
  int status = -1;
  std::string out;
};

// Runs the game with a script on standard input; the arguments are our own fixed words.
GameRun run_game(const std::string& args, const std::string& script) {
  testing_support::TempDir scratch;
  const auto script_file = scratch.path() / "script.txt";
  std::ofstream(script_file) << script;
  const std::string command = std::string(TRAYRUSH_BINARY) + " " + args + " < " +
                              script_file.string() + " 2>" + (scratch.path() / "err").string();
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

class AutomationTest : public ::testing::Test {
 protected:
  std::string args(const std::string& extra = "") {
    return "--headless --script - --data-dir " + dir.path().string() + " " + extra;
  }
  testing_support::TempDir dir;
};

TEST_F(AutomationTest, DumpIsOneLineOfJsonWithGlobalsObjectsAndEvents) {
  const GameRun run = run_game(args("--seed 4"), "step 3\ndump\n");
  ASSERT_EQ(run.status, 0);
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["step"], 3);
  EXPECT_EQ(j["scene"], "room_init");
  EXPECT_EQ(j["globals"]["pts_nivel_8"], 1350);
  EXPECT_TRUE(j["globals"]["mesa"].is_array());
  EXPECT_EQ(j["globals"]["total_comida"].size(), 13u);
  EXPECT_TRUE(j["globals"]["nuevos_puntos"].is_null());
  ASSERT_FALSE(j["objects"].empty());
  EXPECT_EQ(j["objects"][0]["kind"], "vars");
  EXPECT_EQ(j["objects"][0]["timers"][1], 207);
  EXPECT_EQ(j["events"][0]["type"], "scene");
}

TEST_F(AutomationTest, SameSeedAndScriptGiveTheSameBytes) {
  const std::string script = "step 400\ndump\ntap 427 320\nstep 200\ndump\n";
  testing_support::TempDir other;
  const GameRun a = run_game(args("--seed 11 --day 3"), script);
  const GameRun b = run_game(
      "--headless --script - --seed 11 --day 3 --data-dir " + other.path().string(), script);
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
}

TEST_F(AutomationTest, DayOptionOpensTheFloorOnThatDayAfterTheBoot) {
  const GameRun run = run_game(args("--day 7"), "dump\n");
  ASSERT_EQ(run.status, 0);
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["scene"], "room_game");
  EXPECT_EQ(j["globals"]["nivel"], 7);
  EXPECT_EQ(j["globals"]["veces_jugado"], 1);
  std::ifstream saved(dir.path() / "velorkan.ini");
  std::string text((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_EQ(text.find("nivel"), std::string::npos);  // the choice itself saves nothing
}

TEST_F(AutomationTest, MalformedLinesAndBadOptionsExitWithStatusTwo) {
  struct Case {
    std::string extra, script;
  };
  const Case cases[] = {
      {"", "step 1\njump 3\n"}, {"", "tap 10\n"},       {"", "step -4\n"},
      {"", "dump now\n"},       {"", "shot out.png\n"}, {"--day 21", "step\n"},
      {"--services maybe", ""}, {"--bogus", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run_game(args(c.extra), c.script).status, 2) << c.extra << " / " << c.script;
  }
}

TEST_F(AutomationTest, MalformedLineInAFileRunsNothing) {
  const auto file = dir.path() / "bad.txt";
  std::ofstream(file) << "dump\nstep 2\nfly\n";
  const GameRun run =
      run_game("--headless --data-dir " + dir.path().string() + " --script " + file.string(), "");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
}

TEST_F(AutomationTest, HelpVersionQuitAndCommentsEndWell) {
  EXPECT_EQ(run_game("--help", "").status, 0);
  const GameRun version = run_game("--version", "");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("trayrush"), std::string::npos);
  const GameRun quit = run_game(args(), "# a comment\n\nstep 2\nquit\ndump\n");
  EXPECT_EQ(quit.status, 0);
  EXPECT_TRUE(quit.out.empty());
}

}  // namespace
