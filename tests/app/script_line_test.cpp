/*
 * Checks which spellings of a number a tap line accepts. Each line goes through the parser alone,
 * with no game running; the result holds a Command when the line is accepted and a string when it
 * is refused.
 */
#include <gtest/gtest.h>

#include "app/script.hpp"

namespace {

using app::Command;
using app::parse_script_line;

TEST(ScriptLine, TapTakesPlainDecimalNumbers) {
  const struct {
    const char* line;
    double x, y;
  } cases[] = {
      {"tap 427 240", 427, 240},  {"tap -1.5 0.25", -1.5, 0.25}, {"tap .5 5.", 0.5, 5},
      {"tap 2e2 1E-1", 200, 0.1}, {"tap 1e+2 -0", 100, 0},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_script_line(c.line);
    const auto* command = std::get_if<Command>(&parsed);
    ASSERT_NE(command, nullptr) << c.line;
    EXPECT_EQ(command->type, Command::Type::Tap) << c.line;
    EXPECT_DOUBLE_EQ(command->x, c.x) << c.line;
    EXPECT_DOUBLE_EQ(command->y, c.y) << c.line;
  }
}

TEST(ScriptLine, TapRefusesWhatIsNotAPlainNumber) {
  // 1e999 is too large for a double and 1e-400 too small; both are refused rather than becoming
  // infinity or zero.
  const char* refused[] = {
      "tap +1 2",    "tap 0x10 2", "tap inf 2",    "tap nan 2", "tap 1e999 2",
      "tap 1,5 2",   "tap 1 2px",  "tap - 2",      "tap . 2",   "tap 1e 2",
      "tap 1.2.3 4", "tap 1 --2",  "tap 1e-400 2",
  };
  for (const char* line : refused) {
    const auto parsed = parse_script_line(line);
    EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
  }
}

}  // namespace
