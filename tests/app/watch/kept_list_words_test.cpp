// The list of kept days in the player's words: the points with their plural and the language's
// thousands, the month.
#include <gtest/gtest.h>

#include "app/watch/kept_list.hpp"
#include "platform/headless/headless.hpp"
#include "platform/translator.hpp"

namespace {

using app::watch::KeptList;

TEST(KeptListWords, PointsTakeTheLanguagesPluralAndThousands) {
  platform::headless::StreamLog log(false);
  platform::Translator words(TRAYRUSH_LOCALE_DIR, &log);
  words.choose({"de"});
  EXPECT_EQ(KeptList::points_text(2865, &words), "2.865 Punkte");
  EXPECT_EQ(KeptList::points_text(1, &words), "1 Punkt");
  EXPECT_EQ(KeptList::points_text(-1000000, &words), "-1.000.000 Punkte");
  words.choose({"fr"});
  // French counts 0 and 1 alike, and sets its thousands apart with a space that does not break.
  EXPECT_EQ(KeptList::points_text(0, &words), "0 point");
  EXPECT_EQ(KeptList::points_text(2865, &words), "2\u00a0865 points");
  EXPECT_EQ(KeptList::points_text(1, nullptr), "1 point");
}

TEST(KeptListWords, TheMonthIsTheLanguages) {
  platform::headless::StreamLog log(false);
  platform::Translator words(TRAYRUSH_LOCALE_DIR, &log);
  words.choose({"es"});
  std::tm day{};
  day.tm_year = 2027 - 1900;
  day.tm_mon = 0;
  day.tm_mday = 2;
  day.tm_hour = 12;
  EXPECT_EQ(KeptList::date_text(std::mktime(&day), &words), "2 ene 2027");
  EXPECT_EQ(KeptList::date_text(std::mktime(&day)), "2 Jan 2027");
}

}  // namespace
