/*
 * Puts a table of display names through server::valid_name and compares the result with the name
 * others would see, or with no result where the name is refused.
 */
#include "server/names.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DisplayName, KeepsWhatOthersWillSeeAndRefusesTheRest) {
  struct Case {
    const char* given;
    const char* kept;  // nullptr: refused
  };
  // The alphabet pair marks the length limit: 20 characters are kept, 21 refused.
  const Case cases[] = {
      {"Ana", "Ana"},
      {"  Mo Li  ", "Mo Li"},
      {"o'Neil-2_x.", "o'Neil-2_x."},
      {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
      {"abcdefghijklmnopqrstu", nullptr},
      {"", nullptr},
      {"   ", nullptr},
      {"two  spaces", nullptr},
      {"<script>", nullptr},
      {"tab\there", nullptr},
      {"caf\xc3\xa9", nullptr},
  };
  for (const Case& c : cases) {
    const auto kept = server::valid_name(c.given);
    if (c.kept) {
      ASSERT_TRUE(kept) << c.given;
      EXPECT_EQ(*kept, c.kept);
    } else {
      EXPECT_FALSE(kept) << c.given;
    }
  }
}

}  // namespace
