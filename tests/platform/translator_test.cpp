// Which language plays: the codes as locales and browsers spell them, the system's list, and a
// language without a catalogue.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless.hpp"
#include "platform/translator.hpp"

namespace {

using platform::Translator;

// The encoding between the dot and the @ is dropped and the modifier after it stays, so
// de_DE.utf8@euro gives de_DE@euro. A hyphen becomes an underscore, C and POSIX stand for English,
// and an empty name stays empty.
TEST(LanguageCode, LocalesAndBrowsersNamesGiveTheCataloguesCode) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {{"pt_BR.UTF-8", "pt_BR"},
               {"pt-BR", "pt_BR"},
               {"de_DE.utf8@euro", "de_DE@euro"},
               {"fr", "fr"},
               {"C", "en"},
               {"POSIX", "en"},
               {"C.UTF-8", "en"},
               {"en@long", "en@long"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(platform::language_code(c.name), c.code) << c.name;
}

// The first argument is a colon-separated list. Of the other three, the first that is neither null
// nor empty is the locale, and it comes after the list with its encoding dropped.
TEST(SystemLanguages, LanguagesListFirstThenTheFirstLocaleSet) {
  using List = std::vector<std::string>;
  EXPECT_EQ(platform::system_languages("es:fr", nullptr, nullptr, "de_DE.UTF-8"),
            (List{"es", "fr", "de_DE"}));
  EXPECT_EQ(platform::system_languages(nullptr, "fr_FR.UTF-8", "es_ES", "de_DE"), (List{"fr_FR"}));
  // An empty value counts as not set, so the next one is taken.
  EXPECT_EQ(platform::system_languages(nullptr, "", "es_ES.UTF-8", "de_DE"), (List{"es_ES"}));
  // As gettext: the C locale asks for no translation whatever LANGUAGE says.
  EXPECT_EQ(platform::system_languages("es", nullptr, nullptr, "C"), (List{"en"}));
  EXPECT_EQ(platform::system_languages(nullptr, nullptr, nullptr, nullptr), List{});
}

TEST(Translator, TheFirstWantedLanguageWithACatalogueWinsElseEnglishWithOneLine) {
  const struct {
    std::vector<std::string> wanted;
    const char* playing;
    size_t lines;
  } cases[] = {
      {{"de_AT.UTF-8"}, "de", 0},   // a region without its own catalogue: the language's
      {{"it", "es"}, "es", 0},      // the next one asked for
      {{"pt-BR"}, "pt_BR", 0},      // as a browser spells it
      {{"en_GB", "es"}, "en", 0},   // English asked for first
      {{"xx"}, "en", 1},            // none: English, said once
      {{"xx", "yy"}, "en", 1},      //
      {{}, "en", 0},                // nothing asked
      {{"en@long"}, "en@long", 0},  // the pseudo-locale
  };
  for (const auto& c : cases) {
    // A new log and translator for each case, so the line count belongs to this choice alone.
    platform::headless::StreamLog log(false);
    Translator words(TRAYRUSH_LOCALE_DIR, &log);
    words.choose(c.wanted);
    EXPECT_EQ(words.language(), c.playing) << testing::PrintToString(c.wanted);
    EXPECT_EQ(log.lines.size(), c.lines) << testing::PrintToString(c.wanted);
  }
}

// Before any choice the translator speaks English, giving back the text it was asked for. The same
// fallback serves a text that the chosen catalogue lacks.
TEST(Translator, SaysTextsAndCountsInTheLanguageAndCountsItsChanges) {
  platform::headless::StreamLog log(false);
  Translator words(TRAYRUSH_LOCALE_DIR, &log);
  EXPECT_EQ(words.text("PLAY"), "PLAY");
  EXPECT_EQ(words.count("All %d day served", "All %d days served", 1), "All 1 day served");
  const int english = words.revision();
  words.choose({"de"});
  EXPECT_EQ(words.text("PLAY"), "SPIELEN");
  EXPECT_EQ(words.text("a text no catalogue has"), "a text no catalogue has");
  // The catalogue's rule picks the form and the count then replaces %d. The English plural is
  // passed along for when there is no translation.
  EXPECT_EQ(words.count("All %d day served", "All %d days served", 20), "Alle 20 Tage bedient");
  EXPECT_EQ(words.count("All %d day served", "All %d days served", 1), "1 Tag bedient");
  EXPECT_NE(words.revision(), english);
  // The revision moves when the catalogue changes, not on each choice: de_DE has no catalogue of
  // its own and falls back to de, which is already playing.
  const int german = words.revision();
  words.choose({"de_DE"});
  EXPECT_EQ(words.revision(), german) << "the same catalogue: nothing to letter again";
  const auto codes = words.languages();
  // English comes first; the others are looked for anywhere in the list, so their order and
  // further catalogues do not matter.
  EXPECT_EQ(codes.front(), "en");
  for (const char* code : {"es", "fr", "de", "pt_BR", "en@long"}) {
    EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
  }
}

}  // namespace
