// Drives the real binary through its automation interface.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_world.hpp"
#include "support/run_program.hpp"

namespace {

using Args = std::vector<std::string>;
using testing_support::ProgramRun;

// The left list is taken by value, so the caller's own list stays as it was and chains of + work.
Args operator+(Args a, const Args& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs the game with a script on standard input, without a shell between.
ProgramRun run_game(const Args& args, const std::string& script) {
  testing_support::ProgramSetup setup;
  setup.input = script;
  return testing_support::run_program(Args{TRAYRUSH_BINARY} + args, setup);
}

class AutomationTest : public ::testing::Test {
 protected:
  // Common options for a headless run that reads its script from standard input and saves in this
  // test's own folder. The extra ones come last.
  Args args(const Args& extra = {}) {
    return Args{"--headless", "--script", "-", "--data-dir", dir.path().string()} + extra;
  }
  // A folder whose name holds a space, as a user's temporary folder may.
  testing_support::TempDir dir{"trayrush data-XXXXXX"};
};

TEST_F(AutomationTest, DumpIsOneLineOfJsonWithGlobalsObjectsAndEvents) {
  const ProgramRun run = run_game(args({"--seed", "4"}), "step 3\ndump\n");
  ASSERT_EQ(run.status, 0);
  // The parser refuses anything after the first JSON value, so this also shows that the run wrote
  // the one dump and nothing else.
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["step"], 3);
  EXPECT_EQ(j["scene"], "room_init");
  EXPECT_EQ(j["globals"]["pts_nivel_8"], 1350);
  EXPECT_TRUE(j["globals"]["mesa"].is_array());
  // Dishes are numbered from 1, so entry 0 is counted here as well.
  EXPECT_EQ(j["globals"]["total_comida"].size(), 13u);
  EXPECT_TRUE(j["globals"]["nuevos_puntos"].is_null());
  ASSERT_FALSE(j["objects"].empty());
  EXPECT_EQ(j["objects"][0]["kind"], "vars");
  EXPECT_EQ(j["objects"][0]["timers"][1], 207);
  EXPECT_EQ(j["events"][0]["type"], "scene");
}

TEST_F(AutomationTest, SameSeedAndScriptGiveTheSameBytes) {
  const std::string script = "step 400\ndump\ntap 427 320\nstep 200\ndump\n";
  // The second run needs a fresh folder of its own; sharing one would let the first run's saved
  // file change what the second starts from.
  testing_support::TempDir other;
  const ProgramRun a = run_game(args({"--seed", "11", "--day", "3"}), script);
  const ProgramRun b = run_game({"--headless", "--script", "-", "--seed", "11", "--day", "3",
                                 "--data-dir", other.path().string()},
                                script);
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
}

TEST_F(AutomationTest, DayOptionOpensTheFloorOnThatDayAfterTheBoot) {
  // The script has no step before the dump, so the floor must already be open when its first line
  // runs.
  const ProgramRun run = run_game(args({"--day", "7"}), "dump\n");
  ASSERT_EQ(run.status, 0);
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["scene"], "room_game");
  EXPECT_EQ(j["globals"]["nivel"], 7);
  EXPECT_EQ(j["globals"]["veces_jugado"], 1);
  std::ifstream saved(dir.path() / "velorkan.ini");
  std::string text((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_EQ(text.find("nivel"), std::string::npos);  // the choice itself saves nothing
}

// A day is read as the decimal number it looks like: "010" is day 10, never octal day 8.
TEST_F(AutomationTest, DayOptionIsADecimalNumberFromOneToTwenty) {
  // Read as octal, "020" would be 16, and "9" would not be a number at all.
  const std::pair<std::string, int> opened[] = {{"010", 10}, {"020", 20}, {"9", 9}};
  for (const auto& [text, day] : opened) {
    const ProgramRun run = run_game(args({"--day", text}), "dump\n");
    ASSERT_EQ(run.status, 0) << text << ": " << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["globals"]["nivel"], day) << text;
  }
  // A hexadecimal form, both neighbours of the range, a fraction, trailing letters, a sign and an
  // empty word. The script asks for a dump, so the empty output below shows that the run stopped
  // before it.
  for (const std::string text : {"0x10", "0", "21", "2.5", "5x", "-3", ""}) {
    const ProgramRun run = run_game(args({"--day", text}), "dump\n");
    EXPECT_EQ(run.status, 2) << "'" << text << "'";
    EXPECT_NE(run.err.find("--day"), std::string::npos) << "'" << text << "': " << run.err;
    EXPECT_TRUE(run.out.empty()) << "'" << text << "'";
  }
}

TEST_F(AutomationTest, MalformedLinesAndBadOptionsExitWithStatusTwo) {
  struct Case {
    Args extra;
    std::string script;
  };
  // The first rows break the script and the later ones the options. Where the script is empty, the
  // option is the only thing left to refuse.
  const Case cases[] = {
      {{}, "step 1\njump 3\n"},
      {{}, "tap 10\n"},
      {{}, "step -4\n"},
      {{}, "dump now\n"},
      {{}, "shot out.png\n"},
      {{"--day", "21"}, "step\n"},
      {{"--services", "maybe"}, ""},
      {{"--bogus"}, ""},
      {{"--window", "640"}, ""},
      {{"--window", "0x360"}, ""},
      {{"--window", "640x360"}, ""},  // a headless run has no window to size
  };
  for (const auto& c : cases) {
    // Indexing an empty list is undefined, so rows without options get an empty label.
    const auto extra = c.extra.empty() ? std::string() : c.extra[0];
    EXPECT_EQ(run_game(args(c.extra), c.script).status, 2) << extra << " / " << c.script;
  }
}

TEST_F(AutomationTest, BadScriptsAndSeedsExitWithStatusTwoAndAShortMessage) {
  // Far above the limit of 4096 characters a line may have, to show that the message does not
  // repeat the word it refuses.
  const std::string huge_word(100000, 'x');
  struct Case {
    Args options;
    std::string script, said;
  };
  // The words of 3000 characters fit within a line's limit, so they reach the checks of the step
  // count and of the command name, while those of 5000 and 100000 stop at the length check. The
  // larger seed does not fit in 64 bits, whose highest value is the one the message names.
  const Case cases[] = {
      {{"--script", dir.path().string()}, "", "not a readable file or pipe"},
      {{"--script", "/dev/zero"}, "", "not a readable file or pipe"},
      // A regular file whose reading fails (reading the program's own memory at 0).
      {{"--script", "/proc/self/mem"}, "", "line 1: cannot read the script: Input/output error"},
      {{"--script", "-"}, huge_word + "\n", "line 1: longer than 4096"},
      {{"--script", "-"}, "step 2\nstep " + std::string(5000, '7') + "\n", "line 2: longer than"},
      {{"--script", "-"}, "step " + std::string(3000, 'y') + "\n", "line 1: step count"},
      {{"--script", "-"}, std::string(3000, 'z') + "\n", "line 1: unknown command"},
      {{"--script", "-", "--seed", "-1"}, "", "from 0 to 18446744073709551615"},
      {{"--script", "-", "--seed", "99999999999999999999999"},
       "",
       "from 0 to 18446744073709551615"},
  };
  for (const auto& c : cases) {
    // Cut to 40 characters each, or the huge scripts would flood a failure's output.
    const auto label = c.options.back().substr(0, 40) + " / " + c.script.substr(0, 40);
    // Built without args(), which already names a script; each row brings its own.
    const ProgramRun run =
        run_game(Args{"--headless", "--data-dir", dir.path().string()} + c.options, c.script);
    EXPECT_EQ(run.status, 2) << label;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << label << ": " << run.err.substr(0, 200);
    // Together with the long rows this holds the message to a bounded length, whatever the input
    // was.
    EXPECT_LT(run.err.size(), 200u) << label;
    EXPECT_TRUE(run.out.empty()) << label;
  }
}

// Standard input that is a folder reads as nothing at all: that is no script, not an empty one.
TEST_F(AutomationTest, StandardInputThatIsAFolderExitsWithStatusTwo) {
  const auto err = dir.path() / "err.txt";
  // The folder's name holds a space, so the shell must get each path in quotes. A path with a
  // single quote in it would end the quoting early.
  const auto quote = [](const std::string& text) { return "'" + text + "'"; };
  const std::string command = quote(TRAYRUSH_BINARY) + " --headless --script - --data-dir " +
                              quote(dir.path().string()) + " < " + quote(dir.path().string()) +
                              " 2> " + quote(err.string());
  // A shell's redirection hands the folder itself to the program as standard input, where run_game
  // can only pass text.
  const int status = std::system(command.c_str());
  // std::system returns a wait status and not the exit code, so WEXITSTATUS means something only
  // after WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 2) << command;
  std::ifstream said(err);
  const std::string text((std::istreambuf_iterator<char>(said)), {});
  EXPECT_NE(text.find("standard input"), std::string::npos) << text;
}

// Standard input open for writing only (`0>file`): its reads fail, which is no empty script.
TEST_F(AutomationTest, StandardInputThatCannotBeReadExitsWithStatusTwo) {
  const auto err = dir.path() / "err.txt";
  const auto quote = [](const std::string& text) { return "'" + text + "'"; };
  const std::string command =
      quote(TRAYRUSH_BINARY) + " --headless --script - --data-dir " + quote(dir.path().string()) +
      " 0> " + quote((dir.path() / "in.txt").string()) + " 2> " + quote(err.string());
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 2) << command;
  std::ifstream said(err);
  const std::string text((std::istreambuf_iterator<char>(said)), {});
  // The whole text is compared, so nothing else may be written to the error output. The ending is
  // the system's own wording for EBADF, which a read gets from a descriptor open only for writing.
  EXPECT_EQ(text, "script line 1: cannot read the script: Bad file descriptor\n");
}

// An empty folder name (an unset variable in a launcher) would save into whatever folder the game
// was started from.
TEST_F(AutomationTest, AnEmptyDataFolderIsRefused) {
  testing_support::ProgramSetup setup;
  setup.input = "step 1\n";
  // The run starts inside the temporary folder, so a save into the current folder would land
  // exactly where the last check looks.
  setup.folder = dir.path();
  const ProgramRun run = testing_support::run_program(
      {TRAYRUSH_BINARY, "--headless", "--script", "-", "--data-dir", ""}, setup);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "velorkan.ini"));
}

TEST_F(AutomationTest, MalformedLineInAFileRunsNothing) {
  const auto file = dir.path() / "bad.txt";
  // The dump stands before the bad line, so empty output proves that the whole file is checked
  // before its first command runs. The unnamed stream closes at the end of this statement, which
  // puts the text on disk before the program reads it.
  std::ofstream(file) << "dump\nstep 2\nfly\n";
  const ProgramRun run =
      run_game({"--headless", "--data-dir", dir.path().string(), "--script", file.string()}, "");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
}

TEST_F(AutomationTest, HelpVersionQuitAndCommentsEndWell) {
  EXPECT_EQ(run_game({"--help"}, "").status, 0);
  const ProgramRun version = run_game({"--version"}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("trayrush"), std::string::npos);
  // A comment and a blank line are accepted, and the dump after quit must not run, hence the empty
  // output.
  const ProgramRun quit = run_game(args(), "# a comment\n\nstep 2\nquit\ndump\n");
  EXPECT_EQ(quit.status, 0);
  EXPECT_TRUE(quit.out.empty());
}

}  // namespace
