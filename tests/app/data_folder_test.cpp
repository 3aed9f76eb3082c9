// Where the saved game goes, and what the game does when that place is odd.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/session.hpp"
#include "support/game_world.hpp"
#include "support/run_program.hpp"

namespace {

using testing_support::ProgramSetup;
using testing_support::run_program;
using testing_support::TempDir;

// The two variables are passed as arguments, so the cases need no change to the test's own
// environment.
TEST(DataFolderTest, TheUserDataFolderIsBelowAnExistingXdgDataHomeOrHome) {
  TempDir home;
  const std::string existing = home.path().string();
  const std::string missing = (home.path() / "gone").string();
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<std::filesystem::path> expected;
  };
  // An XDG folder counts only if it is absolute; null, empty or relative values fall back to HOME.
  // HOME itself must exist, but .local/share below it need not. The trailing slash in the expected
  // paths matters, because path comparison treats "a/" and "a" as different.
  const Case cases[] = {
      {existing.c_str(), nullptr, home.path() / "trayrush/trayrush/"},
      {existing.c_str(), missing.c_str(), home.path() / "trayrush/trayrush/"},
      {nullptr, existing.c_str(), home.path() / ".local/share/trayrush/trayrush/"},
      {"", existing.c_str(), home.path() / ".local/share/trayrush/trayrush/"},
      {"relative/share", existing.c_str(), home.path() / ".local/share/trayrush/trayrush/"},
      {nullptr, missing.c_str(), std::nullopt},
      {nullptr, nullptr, std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::user_data_dir(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "(none)") << " / " << (c.home ? c.home : "(none)");
  }
}

// The real binary with a chosen environment, in a folder of its own.
struct Launch {
  // The dump stays null unless the run ended with status 0, so tests check the status before they
  // look into it.
  testing_support::ProgramRun run;
  nlohmann::json dump;
};
Launch launch(const ProgramSetup& base, const std::vector<std::string>& extra = {}) {
  // The setup is copied because the script is filled in here, replacing any input the caller set.
  ProgramSetup setup = base;
  setup.input = "step 2\ndump\n";
  std::vector<std::string> args{TRAYRUSH_BINARY, "--headless", "--script", "-"};
  args.insert(args.end(), extra.begin(), extra.end());
  Launch out;
  out.run = run_program(args, setup);
  if (out.run.status == 0) out.dump = nlohmann::json::parse(out.run.out);
  return out;
}

TEST(DataFolderTest, WithoutAUserFolderTheGamePlaysWithoutSavingAndCreatesNoHome) {
  TempDir place;
  const auto missing_home = place.path() / "home" / "player";
  // HOME is first absent, then set to a folder that does not exist. That folder would lie below
  // the run's own folder, so the single emptiness check covers both a created home and a stray
  // save.
  const std::optional<std::string> homes[] = {std::nullopt, missing_home.string()};
  for (const auto& home : homes) {
    ProgramSetup setup;
    setup.env = {{"HOME", home}, {"XDG_DATA_HOME", std::nullopt}};
    setup.folder = place.path();
    const Launch game = launch(setup);
    ASSERT_EQ(game.run.status, 0) << game.run.err;
    // The count is 1 in both rounds, so nothing was carried over from the first launch to the
    // second.
    EXPECT_EQ(game.dump["globals"]["veces_jugado"], 1);
    EXPECT_NE(game.run.err.find("playing without saving"), std::string::npos) << game.run.err;
    EXPECT_TRUE(std::filesystem::is_empty(place.path())) << "something was created";
  }
  // --data-dir still saves.
  ProgramSetup setup;
  setup.env = {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}};
  setup.folder = place.path();
  // The chosen folder does not exist yet; the launch has to create it to save there.
  const auto chosen = place.path() / "chosen";
  const Launch game = launch(setup, {"--data-dir", chosen.string()});
  ASSERT_EQ(game.run.status, 0) << game.run.err;
  EXPECT_TRUE(std::filesystem::exists(chosen / "velorkan.ini"));
  EXPECT_EQ(game.run.err.find("without saving"), std::string::npos);
}

TEST(DataFolderTest, APipeNamedLikeASavedFileDoesNotHangTheBootAndStaysAsItIs) {
  TempDir dir;
  for (const char* name : {"velorkan.ini", "services.ini"}) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A boot that simply opened these files would wait forever.
    ASSERT_EQ(::mkfifo((dir.path() / name).c_str(), 0644), 0);
  }
  ProgramSetup setup;
  setup.timeout_seconds = 60;  // a hang guard: the boot takes a fraction of a second
  const Launch game = launch(setup, {"--data-dir", dir.path().string()});
  // The timeout is checked first, so that a hang is reported as one and not as a bad status.
  ASSERT_FALSE(game.run.timed_out);
  ASSERT_EQ(game.run.status, 0) << game.run.err;
  EXPECT_EQ(game.dump["globals"]["veces_jugado"], 1);
  EXPECT_EQ(game.dump["globals"]["musica"], 1);
  EXPECT_NE(game.run.err.find("not a regular file"), std::string::npos) << game.run.err;
  for (const char* name : {"velorkan.ini", "services.ini"}) {
    // The pipes must still be pipes after the run: saving may not replace them with regular files.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / name)) << name;
  }
}

}  // namespace
