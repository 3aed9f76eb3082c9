// The replays the game keeps beside the saved game: how many, which survive, and a disk that
// refuses them.
#include <gtest/gtest.h>

#include <compare>
#include <fstream>
#include <set>
#include <string>

#include "platform/headless/headless.hpp"
#include "replay/played_day.hpp"
#include "replay/shelf.hpp"
#include "support/file_size_limit.hpp"

namespace {

using replay::Replay;
using replay::Shelf;
using testing_support::TempDir;

Replay day(int number, double points, bool completed) {
  Replay r;
  r.game_version = "test";
  r.rules = 1;
  r.day = number;
  r.seed = {1, 2, 3, 4};
  r.points = points;
  r.completed = completed;
  r.inputs = {{replay::Input::Type::Step, 7381, 0, 0}};
  return r;
}

struct Kept {
  int day;
  double points;
  bool completed;
  auto operator<=>(const Kept&) const = default;
};

std::set<Kept> kept(const Shelf& shelf) {
  std::set<Kept> out;
  for (const auto& k : shelf.list()) out.insert({k.day, k.points, k.completed});
  return out;
}

TEST(Shelf, KeepsTheNewestAndEachDaysBestCompletedDay) {
  TempDir dir;
  std::time_t now = 1'700'000'000;
  Shelf shelf(dir.path() / "replays", nullptr, 3, [&now] { return now += 60; });
  // Oldest first: day 2's 900 is its best completed day, day 3's failed 5000 is no best.
  const Replay days[] = {day(2, 900, true),  day(3, 5000, false), day(2, 400, true),
                         day(4, 100, false), day(2, 950, false),  day(5, 10, true),
                         day(6, 20, false),  day(7, 30, true)};
  for (const auto& d : days) ASSERT_TRUE(shelf.keep(d));
  const std::set<Kept> want{{2, 900, true}, {5, 10, true}, {6, 20, false}, {7, 30, true}};
  EXPECT_EQ(kept(shelf), want);
  // Newest first, with the time of writing.
  const auto list = shelf.list();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.front().day, 7);
  EXPECT_EQ(list.front().written, now);
  EXPECT_EQ(list.back().day, 2);
}

TEST(Shelf, FilesThatAreNotItsOwnAreNeverPruned) {
  TempDir dir;
  const auto folder = dir.path() / "replays";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "notes.txt") << "mine";
  std::ofstream(folder / "20200101-000000-day01.trayrush-replay") << "not a replay";
  std::time_t now = 1'700'000'000;
  Shelf shelf(folder, nullptr, 1, [&now] { return now += 60; });
  for (int i = 0; i < 3; ++i) shelf.keep(day(1, i, false));
  EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "20200101-000000-day01.trayrush-replay"));
  EXPECT_EQ(shelf.list().size(), 1u);
}

TEST(Shelf, TwoDaysInOneSecondAreBothKept) {
  TempDir dir;
  Shelf shelf(dir.path() / "replays", nullptr, 10, [] { return std::time_t{1'700'000'000}; });
  const auto a = shelf.keep(day(1, 1, true));
  const auto b = shelf.keep(day(1, 2, true));
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(shelf.list().size(), 2u);
}

TEST(Shelf, AFolderThatCannotBeWrittenLosesTheReplayWithOneLine) {
  TempDir dir;
  std::ofstream(dir.path() / "replays") << "a file where the folder should be";
  platform::headless::StreamLog log(false);
  Shelf shelf(dir.path() / "replays", &log);
  EXPECT_FALSE(shelf.keep(day(1, 1, true)));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("replay of day 1 not kept"), std::string::npos) << log.lines[0];
}

// The browser keeps its files only once they are copied on: a kept replay asks for that as a
// save does, even after a failed day, which saves nothing else.
TEST(Shelf, AKeptReplayIsCopiedOnLikeASave) {
  testing_support::GameWorld game(3);
  int copies = 0;
  game.adjust_settings(
      [&copies](app::SessionSettings& s) { s.after_save = [&copies] { ++copies; }; });
  game.start_day(4);
  const int before = copies;
  const auto played = testing_support::play_until_result(game, true);
  ASSERT_FALSE(played.file.empty());
  EXPECT_EQ(copies, before + 1);
}

// The disk fills up as the day ends: the day's progress is saved, the replay is lost with one
// line in the log, and the game plays on into the next day.
TEST(Shelf, AFullDiskLosesTheReplayButNeverTheSavedGame) {
  testing_support::GameWorld game(20);
  game.start_day(20);
  {
    // Room for the saved game's few lines, not for a replay.
    testing_support::FileSizeLimit full(150);
    game.step(7381);
  }
  ASSERT_TRUE(game.exists("level_failed"));  // no taps: the day is lost, the game goes on
  EXPECT_TRUE(testing_support::kept_replays(game.data_dir()).empty());
  int lines = 0;
  for (const auto& line : game.log_lines()) lines += line.find("not kept") != std::string::npos;
  EXPECT_EQ(lines, 1);

  game.start_day(5);
  {
    testing_support::FileSizeLimit full(150);
    const auto played = testing_support::play_until_result(game, false);
    EXPECT_TRUE(played.result_seen);
    EXPECT_TRUE(played.file.empty());
  }
  // The completed day was saved all the same.
  EXPECT_NE(testing_support::file_text(game.saved_file()).find("nivel = 6"), std::string::npos)
      << testing_support::file_text(game.saved_file());
  game.step(600);
  EXPECT_FALSE(game.world().quit_requested());
}

}  // namespace
