// What --verify says of replays that are not what the game kept, and of files that are no replay.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/focus.hpp"
#include "replay/played_day.hpp"
#include "replay/rules.hpp"
#include "replay/verify.hpp"
#include "support/run_program.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::PlayedDay;
using testing_support::run_program;
using testing_support::TempDir;

// One day 5 won by the bot, played once for every test here.
const PlayedDay& day5() {
  // A function-local static is built on the first call, and C++ makes other threads wait for that,
  // so the thread test may call this from several threads at once. The GameWorld is gone by the
  // time the lambda returns; only the PlayedDay stays, shared and const.
  static const PlayedDay played = [] {
    GameWorld game(5);
    game.start_day(5);
    return testing_support::play_until_result(game, false);
  }();
  return played;
}

// The verdict is the program's standard output read as JSON, err its standard error.
struct VerifyRun {
  int status;
  nlohmann::json verdict;
  std::string err;
};

// Runs the real program rather than calling verify_replay, so the exit status and both output
// streams are tested too. The last argument of parse turns exceptions off: output that is no JSON
// becomes a discarded value, which is no object, instead of ending the test with a throw.
VerifyRun verify_file(const std::filesystem::path& file) {
  const auto run = run_program({TRAYRUSH_BINARY, "--verify", file.string()});
  VerifyRun out{run.status, nlohmann::json::parse(run.out, nullptr, false), run.err};
  // Exactly one line, and nothing else.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  return out;
}

// The unnamed stream is closed at the end of its statement, so the file is complete before the
// program reads it. Binary mode keeps line ends and garbage bytes as given.
VerifyRun verify_text(const std::string& text) {
  TempDir dir;
  const auto file = dir.path() / "day.trayrush-replay";
  std::ofstream(file, std::ios::binary) << text;
  return verify_file(file);
}

// Changes only the first match, in a copy, so day5() stays as it was. A pattern that is not found
// fails the test here; otherwise the unchanged text would be verified and the case would mean
// nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Verify, TheDayAsKeptIsValidWithItsFieldsInOrder) {
  ASSERT_FALSE(day5().text.empty());
  TempDir dir;
  const auto file = dir.path() / "day.trayrush-replay";
  std::ofstream(file, std::ios::binary) << day5().text;
  const auto run = run_program({TRAYRUSH_BINARY, "--verify", file.string()});
  EXPECT_EQ(run.status, 0);
  // A regex on the raw line, not parsed JSON, because parsing would lose the order of the fields
  // and the spacing.
  const std::regex line(
      R"(\{"valid":true,"day":5,"points":-?[0-9]+,"completed":true,"steps":[0-9]+,"rules":[0-9]+,"reason":""\}\n)");
  EXPECT_TRUE(std::regex_match(run.out, line)) << run.out;
}

TEST(Verify, AClaimTheDayDoesNotGiveIsNotValid) {
  const std::string text = day5().text;
  // Points are written into the text as a whole number, hence the cast. The cases add the newline
  // to the pattern so that the number is matched to its end; the second one then appends a digit,
  // turning for example 1325 into 13255.
  const std::string points = "points " + std::to_string(static_cast<long>(day5().replay.points));
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {replaced(text, points + "\n", "points 99999\n"), "claims 99999 points, the day gives"},
      {replaced(text, points + "\n", points + "5\n"), "claims"},
      {replaced(text, "result completed", "result failed"),
       "claims the day failed, it was completed"},
  };
  for (const auto& c : cases) {
    const VerifyRun run = verify_text(c.text);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.verdict["valid"], false);
    EXPECT_NE(run.verdict["reason"].get<std::string>().find(c.reason), std::string::npos)
        << run.verdict.dump();
    // What the day really gave stands beside the reason.
    EXPECT_EQ(run.verdict["points"].get<double>(), day5().replay.points);
  }
}

// A tap that lands elsewhere plays another day: the claim no longer holds.
TEST(Verify, AMovedTapThatChangesTheDayIsNotValid) {
  const std::string text = day5().text;
  // The newlines on both sides make the match a whole tap line, and only the first one is
  // replaced. Should the pattern find nothing, the text stays equal and the ASSERT_NE below stops
  // the test.
  const std::regex first_tap("\ntap [0-9.e+-]+ [0-9.e+-]+\n");
  const std::string moved = std::regex_replace(text, first_tap, "\ntap 10 470\n",
                                               std::regex_constants::format_first_only);
  ASSERT_NE(moved, text);
  const VerifyRun run = verify_text(moved);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.verdict["reason"].get<std::string>().find("claims"), std::string::npos)
      << run.verdict.dump();
  EXPECT_NE(run.verdict["points"].get<double>(), day5().replay.points);
}

TEST(Verify, AReplayCutShortOrRunningOnIsNotValid) {
  const std::string text = day5().text;
  // Cutting at the last step line leaves a well-formed text whose inputs end too early. The
  // appended inputs do the opposite: they come when the day already has its result. Both parse, so
  // the refusal must come from playing the day again.
  const auto last_step = text.rfind("step ");
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {text.substr(0, last_step), "before the day's result"},
      {text + "step 1\n", "the day's result came at step"},
      {text + "tap 5 5\n", "the day's result came at step"},
      {replaced(text, "rules " + std::to_string(replay::kRulesVersion) + "\n",
                "rules " + std::to_string(replay::kRulesVersion + 1) + "\n"),
       "played under rules version " + std::to_string(replay::kRulesVersion + 1) +
           ", this game plays rules version " + std::to_string(replay::kRulesVersion)},
      {replaced(text, "step ", "back\nstep "), "the day was left at step"},
  };
  for (const auto& c : cases) {
    const VerifyRun run = verify_text(c.text);
    EXPECT_EQ(run.status, 1) << c.reason;
    EXPECT_NE(run.verdict["reason"].get<std::string>().find(c.reason), std::string::npos)
        << run.verdict.dump();
  }
}

TEST(Verify, FilesThatAreNoReplayGetAClearStatusAndReason) {
  TempDir dir;
  const auto missing = dir.path() / "missing";
  std::string garbage;
  // Fixed garbage, the same on each run. 7919 is odd, so its multiples modulo 256 go through all
  // 256 byte values before repeating: NUL, newlines and bytes that are no valid UTF-8 are among
  // them, and the verdict must still come out as a JSON object.
  for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
  const struct {
    std::string text;
    int status;
    std::string reason;
  } cases[] = {
      {"", 1, "empty file"},
      {garbage, 1, "not a replay"},
      {std::string(2 * 1024 * 1024, 'a'), 1, "longer than 1048576 bytes"},
      {replaced(day5().text, "trayrush-replay 1", "trayrush-replay 7"), 1, "replay format '7'"},
      {replaced(day5().text, "day 5", "day 25"), 1, "line 4: day '25' is not one of 1 to 20"},
      {replaced(day5().text, "step ", "tap 900 10\nstep "), 1, "a tap outside the scene"},
      {replaced(day5().text, "step ", "step 200000\nstep "), 1, "more than 115381 steps"},
  };
  for (const auto& c : cases) {
    const VerifyRun run = verify_text(c.text);
    EXPECT_EQ(run.status, c.status) << c.reason;
    ASSERT_TRUE(run.verdict.is_object()) << c.reason;
    EXPECT_EQ(run.verdict["valid"], false);
    EXPECT_NE(run.verdict["reason"].get<std::string>().find(c.reason), std::string::npos)
        << run.verdict.dump();
  }
  // A file that cannot be read is told apart from a bad replay: status 2 instead of 1, with the
  // reason on standard error as well as in the verdict. A directory counts as unreadable just as a
  // missing file does.
  for (const auto& unreadable : {missing, dir.path()}) {
    const VerifyRun run = verify_file(unreadable);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.verdict["reason"].get<std::string>().find("cannot read"), std::string::npos);
    EXPECT_NE(run.err.find("cannot read"), std::string::npos);
  }
}

// The server verifies on a pool of threads: re-runs share nothing.
TEST(Verify, ThreadsVerifyingAtOnceAllGetTheDay) {
  // Sized before the threads start and not resized after, so the references they hold stay good.
  // Each thread writes its own element, and the results are read only after all are joined.
  std::vector<replay::Verdict> verdicts(6);
  std::vector<std::thread> threads;
  for (auto& v : verdicts) {
    threads.emplace_back([&v] { v = replay::verify_replay(day5().text); });
  }
  for (auto& t : threads) t.join();
  for (const auto& v : verdicts) {
    EXPECT_TRUE(v.valid()) << v.reason;
    EXPECT_EQ(v.points, day5().replay.points);
  }
}

// The window's focus lost pauses the day between two steps; its replay pauses there too, and
// without that pause the day's result would come earlier.
TEST(Verify, APauseOnALostFocusIsPartOfTheDay) {
  GameWorld game(8);
  game.start_day(3);
  app::Absence absence([&game] { game.session().paused_itself(); });
  game.step(900);
  absence.focus_lost(game.world());
  ASSERT_EQ(game.g().isPaused, 1);
  game.step(400);
  absence.player_back();
  game.tap(427, 240);  // the pause panel
  const PlayedDay played = testing_support::play_until_result(game, false, 8000);
  ASSERT_FALSE(played.file.empty());
  EXPECT_NE(played.text.find("\npause\n"), std::string::npos);
  // The 400 steps spent under the pause panel are part of the replay too, so it must run well past
  // 7381 steps, the count after which the shelf test finds an unpaused day lost. 300 instead of
  // 400 leaves some slack.
  EXPECT_GT(played.replay.steps(), 7381 + 300);
  const auto v = replay::verify_replay(played.text);
  EXPECT_TRUE(v.valid()) << v.reason;
  // One newline is put back so that the lines around the removed pause do not run together; the
  // text still parses line by line, but the recorded inputs no longer fit the day.
  EXPECT_FALSE(replay::verify_replay(replaced(played.text, "\npause\n", "\n")).valid());
}

// A platform screen opened while the curtain fell over the menu ends with the menu, so the day
// starts as any other and its replay needs no word of the screen.
TEST(Verify, AScreenOpenedUnderTheCurtainIsNoPartOfTheDay) {
  GameWorld game(9);
  game.boot();
  game.step(400);
  game.tap(*game.find("btn_play"));
  // Twenty steps after the tap on play the menu is still there to take a tap, though it is already
  // on its way out.
  game.step(20);
  game.tap(*game.find("btn_achievements"));
  game.step(100);
  ASSERT_EQ(game.world().scene_name(), "room_game");
  ASSERT_FALSE(game.world().overlay());
  const PlayedDay played = testing_support::play_until_result(game, false, 8000);
  ASSERT_FALSE(played.file.empty());
  const auto v = replay::verify_replay(played.text);
  EXPECT_TRUE(v.valid()) << v.reason;
  EXPECT_EQ(v.points, played.replay.points);
  // The same day with a screen line added to its header is refused, and the reason names that
  // line: a screen the day did not start with may not be claimed.
  const auto with_screen = replay::verify_replay(
      replaced(played.text, "\npoints ", "\nscreen achievements any\npoints "));
  EXPECT_FALSE(with_screen.valid());
  EXPECT_NE(with_screen.reason.find("'screen'"), std::string::npos) << with_screen.reason;
}

// A seed from outside (a server's ticket) is the day's own: the replay holds it.
TEST(Verify, ADayPlayedOnAGivenSeedKeepsThatSeed) {
  const replay::DaySeed seed{1, 2, 3, 4};
  GameWorld game(10);
  std::vector<int> asked;
  game.adjust_settings([&](app::SessionSettings& s) {
    s.day_seeds = [&](int day) -> std::optional<replay::TicketSeed> {
      asked.push_back(day);
      return replay::TicketSeed{seed, "ticket-1"};
    };
  });
  game.start_day(2);
  const PlayedDay played = testing_support::play_until_result(game, false);
  ASSERT_FALSE(played.file.empty());
  ASSERT_FALSE(asked.empty());
  // Only the first request is pinned to day 2; later ones are allowed, since the callback answers
  // for whatever day it is asked about.
  EXPECT_EQ(asked.front(), 2);
  EXPECT_EQ(played.replay.seed, seed);
  EXPECT_EQ(played.replay.ticket, "ticket-1");
  const auto v = replay::verify_replay(played.text);
  EXPECT_TRUE(v.valid()) << v.reason;
  // The verdict hands back the seed and the ticket read from the text, so its caller can compare
  // them with what was given out.
  EXPECT_EQ(v.seed, seed);
  EXPECT_EQ(v.ticket, "ticket-1");
}

TEST(Verify, AnAllZeroSeedIsNotTaken) {
  GameWorld game(10);
  game.adjust_settings([](app::SessionSettings& s) {
    s.day_seeds = [](int) { return std::optional<replay::TicketSeed>({{}, "zero"}); };
  });
  game.start_day(2);
  const PlayedDay played = testing_support::play_until_result(game, true);
  ASSERT_FALSE(played.file.empty());
  // The day falls back to a seed of its own, and the ticket that came with the refused one is
  // dropped as well, so the replay does not name a ticket whose seed it was not played on.
  EXPECT_NE(played.replay.seed, replay::DaySeed{});
  EXPECT_EQ(played.replay.ticket, "");
  EXPECT_TRUE(replay::verify_replay(played.text).valid());
}

}  // namespace

namespace {

// The committed replays (the fuzzer's seeds, the days other tests and tools watch) are days of
// this rules version: a change that moves them raises kRulesVersion and records them again.
TEST(Verify, TheCommittedReplaysStillVerify) {
  const auto folder = std::filesystem::path(TRAYRUSH_FIXTURES) / "replays";
  // Counted so that an empty folder cannot pass as success. Each entry of the folder is verified,
  // so a file of another kind put there fails the test.
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++seen;
    const auto v = replay::verify_replay_file(entry.path());
    EXPECT_TRUE(v.valid()) << entry.path() << ": " << v.reason
                           << " (record it again: trayrush --headless --data-dir DIR plays it "
                              "into DIR/replays/)";
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
