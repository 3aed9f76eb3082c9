// A script whose reading fails part way is not the script the player wrote: it ends with status 2
// and says so, rather than running what came before as if that were all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <thread>

#include "app/descriptor_reader.hpp"
#include "app/script.hpp"
#include "support/game_world.hpp"

namespace {

// Gives its text, then fails as a file stream's buffer does on a disk error.
class FailsAfter : public std::streambuf {
 public:
  explicit FailsAfter(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("read error", std::error_code(EIO, std::system_category()));
  }

 private:
  std::string text_;
};

struct ScriptEnd {
  int status;
  std::uint64_t steps;
  std::string err;
};

ScriptEnd run_script(std::streambuf* input, bool line_by_line) {
  testing_support::GameWorld game;
  game.boot();
  std::istream in(input);
  std::ostringstream out, err;
  app::ScriptRunner runner(game.world(), out, err, [](const std::string&) {
    return std::optional<std::string>("no pictures here");
  });
  const int status = runner.run(in, line_by_line);
  return {status, game.world().steps(), err.str()};
}

TEST(ScriptInputTest, AReadErrorEndsTheScriptWithStatusTwoNamingTheLine) {
  const struct {
    bool line_by_line;
    std::uint64_t steps;  // a file runs nothing; standard input has run what arrived
  } cases[] = {{false, 0}, {true, 8}};
  for (const auto& c : cases) {
    FailsAfter input("step 3\nstep 5\nst");
    const ScriptEnd run = run_script(&input, c.line_by_line);
    EXPECT_EQ(run.status, 2) << c.line_by_line;
    EXPECT_EQ(run.steps, c.steps) << c.line_by_line;
    EXPECT_EQ(run.err, "script line 3: cannot read the script: Input/output error\n");
  }
}

// Standard input opened for writing only, as `0>file` leaves it: every read fails.
TEST(ScriptInputTest, StandardInputThatCannotBeReadIsAnError) {
  const int fd = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(fd, 0);
  app::DescriptorReader input(fd);
  const ScriptEnd run = run_script(&input, true);
  ::close(fd);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "script line 1: cannot read the script: Bad file descriptor\n");
}

// A launcher may hand the game a non-blocking pipe: no input yet is not the end of the script.
TEST(ScriptInputTest, ANonBlockingPipeIsWaitedFor) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK), 0);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::write(ends[1], "step 2\n", 7), 7);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::write(ends[1], "step 4\n", 7), 7);
    ::close(ends[1]);
  });
  app::DescriptorReader input(ends[0]);
  const ScriptEnd run = run_script(&input, true);
  writer.join();
  ::close(ends[0]);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.steps, 6u);
}

}  // namespace
