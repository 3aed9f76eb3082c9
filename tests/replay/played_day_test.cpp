// Days the game played and kept, verified and watched again by the program itself.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "replay/played_day.hpp"
#include "replay/verify.hpp"
#include "support/run_program.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::PlayedDay;
using testing_support::run_program;

nlohmann::json verdict_of(const std::filesystem::path& file, int* status) {
  const auto run = run_program({TRAYRUSH_BINARY, "--verify", file.string()});
  *status = run.status;
  return nlohmann::json::parse(run.out);
}

// The floor the replay shows once its steps have run, through --replay --headless --script.
nlohmann::json watched_floor(const std::filesystem::path& file, long steps) {
  testing_support::ProgramSetup setup;
  setup.input = "step " + std::to_string(steps) + "\ndump\n";
  const auto run = run_program(
      {TRAYRUSH_BINARY, "--replay", file.string(), "--headless", "--script", "-"}, setup);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

struct DayCase {
  int day;
  std::uint64_t seed;
  bool idle;  // no tap all day: failed with no points
  bool won;   // what the bot's day comes to
  const char* name;
};

void PrintTo(const DayCase& c, std::ostream* out) {
  *out << c.name;
}

class PlayedDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(PlayedDayTest, VerifiesAndWatchesAsItWasPlayed) {
  const DayCase& c = GetParam();
  GameWorld game(c.seed);
  game.start_day(c.day);
  const PlayedDay played = testing_support::play_until_result(game, c.idle);
  ASSERT_TRUE(played.result_seen);
  ASSERT_FALSE(played.file.empty()) << "no replay kept";
  EXPECT_EQ(played.replay.day, c.day);
  EXPECT_EQ(played.replay.completed, c.won);

  int status = -1;
  const auto verdict = verdict_of(played.file, &status);
  EXPECT_EQ(status, 0) << verdict.dump();
  EXPECT_EQ(verdict["valid"], true);
  EXPECT_EQ(verdict["day"], c.day);
  EXPECT_EQ(verdict["completed"], c.won);
  EXPECT_EQ(verdict["points"].get<double>(), played.replay.points);
  EXPECT_EQ(verdict["steps"].get<long>(), played.replay.steps());
  if (c.idle) {
    EXPECT_EQ(verdict["points"].get<double>(), 0);
  }

  const auto watched = watched_floor(played.file, played.replay.steps());
  EXPECT_EQ(testing_support::floor_of(watched), testing_support::floor_of(played.floor_at_result));
}

INSTANTIATE_TEST_SUITE_P(Days, PlayedDayTest,
                         ::testing::Values(DayCase{1, 11, false, true, "Day1Won"},
                                           DayCase{5, 5, false, true, "Day5Won"},
                                           DayCase{12, 12, false, true, "Day12Won"},
                                           DayCase{20, 20, false, true, "Day20Won"},
                                           DayCase{1, 3, true, false, "Day1Failed"},
                                           DayCase{12, 4, true, false, "Day12Failed"},
                                           DayCase{20, 7, true, false, "Day20Failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A day reached through the menu starts with other ids than one opened with --day: the replay
// carries the floor's first id, so the re-run's objects are the same.
TEST(PlayedDay, ADayFromTheMenuReplaysWithItsOwnIds) {
  GameWorld game(31);
  game.boot();
  // The boot scene, the menu and the curtain come first.
  const PlayedDay played = testing_support::play_until_result(game, false, 8000);
  ASSERT_FALSE(played.file.empty());
  GameWorld direct(31);
  direct.start_day(1);
  EXPECT_NE(played.replay.first_object, direct.world().all().front()->id());
  int status = -1;
  EXPECT_EQ(verdict_of(played.file, &status)["valid"], true);
  EXPECT_EQ(status, 0);
  const auto watched = watched_floor(played.file, played.replay.steps());
  EXPECT_EQ(testing_support::floor_of(watched), testing_support::floor_of(played.floor_at_result));
}

}  // namespace

namespace {

// The program itself keeps the days a script plays, under --headless with --data-dir.
TEST(PlayedDay, AScriptedHeadlessRunKeepsItsDays) {
  testing_support::TempDir dir;
  const auto script = std::filesystem::path(TRAYRUSH_FIXTURES) / "day20.script";
  const auto run = run_program({TRAYRUSH_BINARY, "--headless", "--seed", "20", "--day", "20",
                                "--data-dir", dir.path().string(), "--script", script.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto kept = testing_support::kept_replays(dir.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].filename().string().find("-day20.trayrush-replay"), std::string::npos);
  int status = -1;
  const auto verdict = verdict_of(kept[0], &status);
  EXPECT_EQ(status, 0) << verdict.dump();
  EXPECT_EQ(verdict["completed"], true);
}

}  // namespace

namespace {

// The whole game from a fresh saved file, every day reached through the scenes before it (the
// day before, the new-recipe screen, a day failed and played again): each kept day replays alone.
TEST(PlayedDay, EveryDayOfAWholeGameVerifiesAlone) {
  GameWorld game(2024);
  game.boot();
  testing_support::Autoplay bot(game.world());
  ASSERT_TRUE(bot.play_to_the_end(400000));
  const auto kept = testing_support::kept_replays(game.data_dir());
  ASSERT_EQ(static_cast<int>(kept.size()), bot.days_won() + bot.days_lost());
  std::set<int> days;
  for (const auto& file : kept) {
    const auto v = replay::verify_replay_file(file);
    EXPECT_TRUE(v.valid()) << file << ": " << v.reason;
    days.insert(v.day);
  }
  EXPECT_EQ(days.size(), 20u);
}

}  // namespace
