/*
 * Checks how caption definitions are read from text and from disk. parse_captions returns the
 * captions it could read together with a list of problems, so one damaged line costs only itself.
 * read_captions takes a path and a log, and reports a missing file there while returning no
 * captions.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless.hpp"
#include "platform/sdl/caption_file.hpp"

namespace {

using platform::sdl::parse_captions;

TEST(CaptionFile, ReadsEveryFieldOfEachLine) {
  // The second caption gathers the awkward forms: spaces around the name, escaped quotes, a comma
  // inside the text that must not split the field, a trailing note and a Windows line end.
  const auto file = parse_captions(
      "// lettering\n"
      "\n"
      "CAPTION(recipe4, -1, \"Pizza\", 24, 0xFFFFFF, 150, 177)\n"
      "  CAPTION( barra ,3,\"Say \\\"hi\\\", then go\",12,0x3B2620,-4,8)  // trailing note\r\n");
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  ASSERT_TRUE(file.problems.empty()) << file.problems.front();
  ASSERT_EQ(file.captions.size(), 2u);
  const auto& a = file.captions[0];
  EXPECT_EQ(a.sprite, "recipe4");
  EXPECT_EQ(a.frame, -1);
  EXPECT_EQ(a.text, "Pizza");
  EXPECT_EQ(a.size, 24);
  EXPECT_EQ(a.color, 0xFFFFFFu);
  EXPECT_EQ(a.centre_x, 150);
  EXPECT_EQ(a.centre_y, 177);
  const auto& b = file.captions[1];
  EXPECT_EQ(b.sprite, "barra");
  EXPECT_EQ(b.frame, 3);
  EXPECT_EQ(b.text, "Say \"hi\", then go");
  EXPECT_EQ(b.color, 0x3B2620u);
  EXPECT_EQ(b.centre_x, -4);
}

TEST(CaptionFile, SkipsDamagedLinesAndKeepsTheRest) {
  const char* damaged[] = {
      "CAPTION(recipe4, -1, Pizza, 24, 0xFFFFFF, 150, 177)",       // text not quoted
      "CAPTION(recipe4, -1, \"Pizza\", 24, 0xFFFFFF, 150)",        // a number short
      "CAPTION(recipe4, -1, \"Pizza, 24, 0xFFFFFF, 150, 177)",     // unterminated text
      "CAPTION(recipe4, -1, \"Pizza\", 0, 0xFFFFFF, 150, 177)",    // no size
      "CAPTION(recipe4, -1, \"Pizza\", 24, 0x1FFFFFF, 150, 177)",  // not a colour
      "CAPTION(recipe4, -1, \"Pizza\", 24, 0xFFFFFF, 150, 177) x",
      "SPRITE(recipe4, 1, 300, 210, 150, 105)",
  };
  for (const char* line : damaged) {
    SCOPED_TRACE(line);
    // A good line follows each damaged one, to show that reading goes on after the problem.
    const auto file =
        parse_captions(std::string(line) + "\nCAPTION(ok, 0, \"fine\", 10, 0x000000, 1, 2)\n");
    ASSERT_EQ(file.problems.size(), 1u);
    // rfind with position 0 matches only at the very start, so the message must begin with the
    // line number.
    EXPECT_EQ(file.problems[0].rfind("line 1: ", 0), 0u) << file.problems[0];
    ASSERT_EQ(file.captions.size(), 1u);
    EXPECT_EQ(file.captions[0].sprite, "ok");
  }
}

TEST(CaptionFile, AMissingFileGivesNoCaptionsAndOneLine) {
  platform::headless::StreamLog log(false);
  const auto captions = platform::sdl::read_captions("/nonexistent/captions.def", log);
  EXPECT_TRUE(captions.empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("/nonexistent/captions.def"), std::string::npos);
}

}  // namespace
