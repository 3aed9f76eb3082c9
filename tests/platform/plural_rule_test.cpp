/*
 * Checks how a catalogue's plural header becomes a rule that turns a count into the index of a
 * text form. A table pairs headers and counts with the form expected, and one test parses each
 * header anew before asking it for the form. The other two cover headers that must give no rule at
 * all and the rule a default-constructed object holds.
 */
#include <gtest/gtest.h>

#include "platform/plural_rule.hpp"

namespace {

using platform::PluralRule;

// The form is counted from 0. For the three-form rule, 11 ends in 1 but fails n%100!=11, and its
// last digit is below 2, so it takes form 2; 21 passes the first condition and takes form 0.
struct Case {
  const char* header;
  unsigned long n;
  int form;
};

// The rules of the languages the game ships, and two with more forms, as gettext writes them.
const Case kCases[] = {
    {"nplurals=2; plural=(n != 1);", 0, 1},
    {"nplurals=2; plural=(n != 1);", 1, 0},
    {"nplurals=2; plural=(n != 1);", 20, 1},
    {"nplurals=2; plural=(n > 1);", 0, 0},
    {"nplurals=2; plural=(n > 1);", 1, 0},
    {"nplurals=2; plural=(n > 1);", 2, 1},
    {"nplurals=1; plural=0;", 7, 0},
    {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     21, 0},
    {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     11, 2},
    {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     23, 1},
    {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
     "n%100>=20) ? 1 : 2);",
     13, 2},
    {" nplurals=4; plural=(n==1 ? 0 : n==2 ? 1 : !(n>10 && n%10==0) ? 2 : 3);", 20, 3},
    {" nplurals=4; plural=(n==1 ? 0 : n==2 ? 1 : !(n>10 && n%10==0) ? 2 : 3);", 7, 2},
    // A rule that names a form the catalogue lacks gets its last one.
    {"nplurals=2; plural=n;", 5, 1},
};

TEST(PluralRule, EachCountTakesItsLanguagesForm) {
  for (const auto& c : kCases) {
    const auto rule = PluralRule::parse(c.header);
    ASSERT_TRUE(rule) << c.header;
    EXPECT_EQ(rule->form(c.n), c.form) << c.header << " with n = " << c.n;
  }
}

// In turn: no form count, no expression, an expression broken off, a bracket left open, a count
// that is no number, a count of zero, and a variable other than n.
TEST(PluralRule, AnUnreadableRuleIsRefused) {
  for (const char* header : {"plural=(n != 1);", "nplurals=2;", "nplurals=2; plural=(n != ;",
                             "nplurals=2; plural=(n != 1", "nplurals=x; plural=n;",
                             "nplurals=0; plural=0;", "nplurals=2; plural=m;"}) {
    EXPECT_FALSE(PluralRule::parse(header)) << header;
  }
}

TEST(PluralRule, EnglishIsTheRuleWithoutAHeader) {
  const PluralRule english;
  EXPECT_EQ(english.form(1), 0);
  EXPECT_EQ(english.form(0), 1);
  EXPECT_EQ(english.form(2), 1);
}

}  // namespace
