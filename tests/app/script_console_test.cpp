// The automation interface one line at a time, as the page's `trayrush.command` serves it: the
// same answers as a script on standard input, and a bad line that changes nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_console.hpp"
#include "support/game_world.hpp"

namespace {

// A booted game on the recording platform, as the headless front end runs it.
class Booted {
 public:
  explicit Booted(std::uint64_t seed) {
    app::SessionSettings s;
    s.data_dir = dir_.path();
    s.seed = seed;
    session_ = std::make_unique<app::Session>(s, &audio_, &device_, &log_);
    session_->boot();
  }
  engine::World& world() { return session_->world(); }

 private:
  testing_support::TempDir dir_;
  platform::headless::SilentAudio audio_;
  platform::headless::QuietDevice device_;
  platform::headless::StreamLog log_{false};
  std::unique_ptr<app::Session> session_;
};

app::ScriptRunner::Shooter no_pictures() {
  return [](const std::string&) { return std::optional<std::string>("no pictures here"); };
}

// Play from the menu, a while on the floor, back to the menu.
const std::vector<std::string> kScript = {"step 400",  "dump", "tap 427 320", "step 200",
                                          "# comment", "",     "dump",        "tap 427 240",
                                          "step 30",   "back", "step 100",    "dump"};

TEST(ScriptConsoleTest, AnswersExactlyWhatAScriptOnStandardInputPrints) {
  Booted piped(5);
  std::string script;
  for (const auto& line : kScript) script += line + "\n";
  std::istringstream in(script);
  std::ostringstream out, err;
  app::ScriptRunner runner(piped.world(), out, err, no_pictures());
  ASSERT_EQ(runner.run(in, true), 0);

  Booted console_game(5);
  app::ScriptConsole console(console_game.world(), no_pictures());
  std::string answers;
  for (const auto& line : kScript) {
    const std::string answer = console.command(line);
    if (line == "dump") {
      EXPECT_EQ(answer.find('\n'), std::string::npos);
      answers += answer + "\n";
    } else {
      EXPECT_EQ(answer, "") << line;
    }
  }
  EXPECT_EQ(answers, out.str());
}

TEST(ScriptConsoleTest, ABadLineSaysWhyAndChangesNothing) {
  Booted game(2);
  app::ScriptConsole console(game.world(), no_pictures());
  console.command("step 10");
  const auto before = nlohmann::json::parse(console.command("dump"));
  for (const char* bad : {"jump 3", "step -1", "tap 5", "dump now", "step 2 3", "shot x.png"}) {
    const std::string answer = console.command(bad);
    EXPECT_FALSE(answer.empty()) << bad;
    EXPECT_NE(answer.front(), '{') << bad;
  }
  EXPECT_NE(console.command("fly").find("unknown command 'fly'"), std::string::npos);
  const auto after = nlohmann::json::parse(console.command("dump"));
  EXPECT_EQ(after["step"], before["step"]);
  EXPECT_EQ(after["objects"], before["objects"]);
  EXPECT_FALSE(console.ended());
  EXPECT_EQ(console.command("step 1"), "");
  EXPECT_EQ(nlohmann::json::parse(console.command("dump"))["step"], 11);
}

// A line too long for a script, or with a zero byte in its count, is refused with the reader's
// own words, though a caller hands it over whole.
TEST(ScriptConsoleTest, ALineTheScriptReaderRefusesIsRefusedInItsWords) {
  const std::string bad[] = {"step 1" + std::string(5000, ' '), std::string("step 1\0", 7),
                             "step 1" + std::string(4090, ' ') + "x"};
  Booted console_game(3);
  app::ScriptConsole console(console_game.world(), no_pictures());
  for (size_t i = 0; i < std::size(bad); ++i) {
    // The same line as line i + 1 of a script.
    Booted piped(3);
    std::istringstream in(std::string(i, '\n') + bad[i] + "\n");
    std::ostringstream out, err;
    app::ScriptRunner runner(piped.world(), out, err, no_pictures());
    ASSERT_EQ(runner.run(in, true), 2) << i;
    std::string said = err.str();
    ASSERT_FALSE(said.empty()) << i;
    said.pop_back();
    EXPECT_EQ(console.command(bad[i]), said) << i;
  }
  EXPECT_EQ(console_game.world().steps(), 0);
}

// One call of the page runs one line whole: a count past the cap would hold the tab for hours.
TEST(ScriptConsoleTest, AStepCountPastTheCapIsRefusedAndRunsNothing) {
  struct Case {
    std::int64_t cap;
    std::string line;
    bool refused;
  };
  const Case cases[] = {{50, "step 50", false},
                        {50, "step 51", true},
                        {app::ScriptConsole::kMostStepsPerLine, "step 2147483647", true},
                        {app::ScriptConsole::kMostStepsPerLine, "step 7776001", true},
                        {app::ScriptConsole::kMostStepsPerLine, "step 9000000000", true}};
  for (const auto& c : cases) {
    Booted game(4);
    app::ScriptConsole console(game.world(), no_pictures(), c.cap);
    const std::string answer = console.command(c.line);
    if (c.refused) {
      // Stops at the first count let through: the next would hold the test for hours.
      ASSERT_EQ(
          answer.rfind("script line 1: at most " + std::to_string(c.cap) + " steps a line", 0), 0u)
          << answer;
      EXPECT_EQ(game.world().steps(), 0) << c.line;
      EXPECT_EQ(console.command("step 1"), "");
    } else {
      EXPECT_EQ(answer, "") << c.line;
      EXPECT_EQ(game.world().steps(), 50);
    }
  }
}

TEST(ScriptConsoleTest, AfterTheGameEndsEveryLineIsRefused) {
  struct Case {
    std::vector<std::string> lines;
  };
  // `quit` itself, and the back key in the menu (the game quits as from its Exit).
  const Case cases[] = {{{"step 3", "quit"}}, {{"step 600", "back", "step 5"}}};
  for (const auto& c : cases) {
    Booted game(1);
    app::ScriptConsole console(game.world(), no_pictures());
    for (const auto& line : c.lines) EXPECT_EQ(console.command(line), "") << line;
    EXPECT_TRUE(console.ended()) << c.lines.back();
    const auto steps = game.world().steps();
    EXPECT_NE(console.command("step 1"), "");
    EXPECT_NE(console.command("dump"), "");
    EXPECT_EQ(game.world().steps(), steps);
  }
}

}  // namespace
