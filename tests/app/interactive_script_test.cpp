// Another program drives the game through a pipe: each dump must arrive before the next command
// is even written.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/game_world.hpp"

// POSIX leaves this declaration to the program; it passes our environment on to the game.
extern char** environ;

namespace {

// Runs the game as a child process, with one pipe to its input and one from its output. A
// descriptor or process id of -1 means there is nothing left to close or wait for.
class PipedGame {
 public:
  explicit PipedGame(const std::string& data_dir) {
    int to_game[2], from_game[2];
    EXPECT_EQ(::pipe(to_game), 0);
    EXPECT_EQ(::pipe(from_game), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_game[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_game[1], 1);
    // If the child kept this write end, its own input would never reach an end.
    posix_spawn_file_actions_addclose(&actions, to_game[1]);
    posix_spawn_file_actions_addclose(&actions, from_game[0]);
    // Writable copies, since argv takes pointers to non-const characters; they must live until the
    // spawn call returns.
    std::string binary = TRAYRUSH_BINARY, dir = data_dir;
    char* argv[] = {binary.data(),
                    const_cast<char*>("--headless"),
                    const_cast<char*>("--script"),
                    const_cast<char*>("-"),
                    const_cast<char*>("--seed"),
                    const_cast<char*>("3"),
                    const_cast<char*>("--data-dir"),
                    dir.data(),
                    nullptr};
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_game[0]);
    ::close(from_game[1]);
    in_ = to_game[1];
    out_ = from_game[0];
  }
  // The input is closed before waiting: its end is what tells the game to stop, and waiting first
  // could last for ever.
  ~PipedGame() {
    if (in_ >= 0) ::close(in_);
    ::close(out_);
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
  }
  void send(const std::string& line) {
    const std::string text = line + "\n";
    EXPECT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Reads byte by byte, so nothing after the newline is lost to the next call. It blocks until a
  // whole line or the end of output arrives.
  std::string read_line() {
    std::string line;
    char c;
    while (::read(out_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  int finish() {
    ::close(in_);
    in_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // A game ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
};

TEST(InteractiveScriptTest, EachDumpArrivesAsSoonAsItsLineIsRead) {
  testing_support::TempDir dir;
  PipedGame game(dir.path().string());
  game.send("step 210");
  game.send("dump");
  // Blocks while the input is still open, so a dump held back in a buffer would hang the test
  // here.
  const auto menu = nlohmann::json::parse(game.read_line());
  EXPECT_EQ(menu["scene"], "room_menu");
  EXPECT_EQ(menu["step"], 210);
  // The answer decides the next command, as a bot's would.
  game.send("step " + std::to_string(300 - menu["step"].get<int>()));
  game.send("dump");
  EXPECT_EQ(nlohmann::json::parse(game.read_line())["step"], 300);
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
