/*
 * Checks the text form of a replay both ways: a Replay written out and parsed again comes back the
 * same, and malformed texts are refused with a telling reason. parse_replay gives either a Replay
 * or a ParseError, and the tests look at which one it holds. The refusal cases largely start from
 * header(), a complete set of header lines, and spoil one thing in it or append a bad input after
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay/replay_text.hpp"

namespace {

using replay::Input;
using replay::parse_replay;
using replay::ParseError;
using replay::Replay;

const std::string kSeed = "0123456789abcdef00000000000000001111111111111111fedcba9876543210";

std::string header(const std::string& changed_line = "", const std::string& with = "") {
  std::string lines[] = {"trayrush-replay 1", "game 1.0.0",      "rules 1",  "day 5",
                         "seed " + kSeed,     "first-object 41", "sound on", "points 1325",
                         "result completed"};
  std::string out;
  for (const auto& line : lines) {
    if (!changed_line.empty() && line.rfind(changed_line, 0) == 0) {
      if (!with.empty()) out += with + "\n";
    } else {
      out += line + "\n";
    }
  }
  return out;
}

// An accepted text gives an empty reason, in which no expected phrase can be found, so a case that
// parses by mistake fails.
std::string reason_of(const std::string& text) {
  const auto parsed = parse_replay(text);
  const auto* error = std::get_if<ParseError>(&parsed);
  return error ? error->reason : "";
}

TEST(ReplayText, WrittenReplayReadsBackTheSame) {
  Replay r;
  r.game_version = "1.0.0";
  r.rules = 3;
  r.day = 12;
  r.seed = *replay::parse_seed(kSeed);
  r.first_object = 1234;
  r.sound_on = false;
  r.screen = replay::OpenScreen{"rating", false, {{207, 290, 407, 350}, {447, 290, 647, 350}}};
  r.ticket = "t-77";
  r.points = -35;
  r.completed = true;
  // The steps add up to 181 + 2 = 183. The first tap's coordinates have no short decimal form, so
  // they come back equal only if written with enough digits. x 854 is still inside the scene; 855
  // is refused below.
  r.inputs = {{Input::Type::Step, 181, 0, 0}, {Input::Type::Tap, 0, 427.3333333333333, 1.0 / 3},
              {Input::Type::Back, 0, 0, 0},   {Input::Type::Step, 2, 0, 0},
              {Input::Type::Pause, 0, 0, 0},  {Input::Type::Tap, 0, 854, 0}};
  const std::string text = replay::write_replay(r);
  const auto parsed = parse_replay(text);
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ParseError>(parsed).reason;
  const Replay& back = std::get<Replay>(parsed);
  EXPECT_EQ(replay::write_replay(back), text);
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(back.first_object, 1234u);
  EXPECT_EQ(back.steps(), 183);
  ASSERT_EQ(back.inputs.size(), r.inputs.size());
  EXPECT_EQ(back.inputs[1].x, r.inputs[1].x);  // every bit of a tap from a scaled window
  EXPECT_EQ(back.inputs[1].y, r.inputs[1].y);
  ASSERT_TRUE(back.screen);
  EXPECT_EQ(back.screen->buttons.size(), 2u);
}

TEST(ReplayText, CommentsBlankLinesAndCarriageReturnsAreAllowed) {
  const std::string text = "# a day\r\n" + header() + "\nstep 10\r\n# halfway\ntap 1 2\r\n";
  const auto parsed = parse_replay(text);
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << reason_of(text);
  EXPECT_EQ(std::get<Replay>(parsed).steps(), 10);
}

TEST(ReplayText, MalformedTextsAreRefusedWithTheirReason) {
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "empty file"},
      {"\n\n# nothing\n", "only blank lines"},
      {"hello world\n", "line 1: not a replay"},
      {"trayrush-replay 2\n" + header("trayrush-replay"), "replay format '2'"},
      {header("day", "day 21"), "line 4: day '21' is not one of 1 to 20"},
      {header("day", "day 0"), "day '0'"},
      {header("day") + "step 1\n", "no 'day' line"},
      {header("result") + "step 1\n", "no 'result' line"},
      {header("seed", "seed " + std::string(64, '0')), "the seed is not"},
      {header("seed", "seed 12ab"), "the seed is not"},
      {header("seed", "seed " + std::string(63, '1') + "g"), "the seed is not"},
      {header("sound", "sound maybe"), "sound is 'on' or 'off'"},
      {header("result", "result won"), "result is"},
      {header("points", "points lots"), "points 'lots'"},
      {header("rules", "rules -1"), "rules version"},
      {header("first-object", "first-object 0"), "first object id"},
      {header() + "colour blue\n", "unknown header line 'colour'"},
      {header() + "day 6\n", "a second 'day' line"},
      {header() + "step 5\nday 6\n", "line 11: unknown command 'day'"},
      {header() + "tap 855 10\n", "line 10: a tap outside the scene"},
      {header() + "tap 10 -0.5\n", "a tap outside the scene"},
      {header() + "tap 10\n", "tap takes two numbers"},
      {header() + "dump\n", "'dump' is no input of a day"},
      {header() + "quit\n", "is no input of a day"},
      {header() + "pause now\n", "pause takes no arguments"},
      {header() + "step 200000\n", "more than"},
      {header() + "step 100000\nstep 100000\n", "line 11: more than"},
      {header() + "step 9223372036854775807\nstep 9\n", "more than"},
      {header() + std::string(5000, 'x') + "\n", "longer than 4096"},
      {header() + std::string(1100000, '#'), "longer than 1048576 bytes"},
      {std::string("trayrush-replay 1\0\n", 19) + header(), "replay format"},
  };
  for (const auto& c : cases) {
    const std::string reason = reason_of(c.text);
    EXPECT_NE(reason.find(c.reason), std::string::npos)
        << "wanted '" << c.reason << "', got '" << reason << "' for\n"
        << c.text.substr(0, 300);
  }
}

}  // namespace
