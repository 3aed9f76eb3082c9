// Where the only GL draws on the processor the window draws in software, and the game must not
// carry that GL's driver for nothing: learning what the GL is leaves nothing of it loaded.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "support/game_world.hpp"

namespace {

// The game in its window under SDL's offscreen driver, until it has chosen its renderer.
class WindowedGame {
 public:
  explicit WindowedGame(const std::string& data_dir) {
    int err[2];
    if (::pipe(err) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(err[1], 2);
      ::close(err[0]);
      ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::execl(TRAYRUSH_BINARY, TRAYRUSH_BINARY, "--data-dir", data_dir.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(err[1]);
    from_game_ = err[0];
  }
  ~WindowedGame() {
    if (from_game_ >= 0) ::close(from_game_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // Reads what the game says until `text` comes, for at most a minute.
  bool said(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (err_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      pollfd wait{from_game_, POLLIN, 0};
      if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return false;
      char chunk[4096];
      const ssize_t got = ::read(from_game_, chunk, sizeof chunk);
      if (got <= 0) return false;
      err_.append(chunk, static_cast<size_t>(got));
    }
    return true;
  }
  const std::string& err() const { return err_; }

  std::string maps() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/maps");
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

 private:
  pid_t pid_ = -1;
  int from_game_ = -1;
  std::string err_;
};

TEST(WindowGl, ASoftwareGlLeavesNoDriverInTheGame) {
  testing_support::TempDir dir;
  WindowedGame game(dir.path().string());
  if (!game.said("draws on the processor: drawing in software")) {
    GTEST_SKIP() << "no GL that draws on the processor here: " << game.err();
  }
  const std::string maps = game.maps();
  ASSERT_FALSE(maps.empty());
  for (const char* driver : {"libLLVM", "swrast_dri", "libgallium", "libGLX_mesa", "libEGL_mesa"}) {
    EXPECT_EQ(maps.find(driver), std::string::npos) << driver << " is loaded";
  }
}

}  // namespace
