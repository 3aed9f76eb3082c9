// The compiled catalogues as msgfmt writes them, and what is left of a damaged one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/mo_catalogue.hpp"
#include "support/game_world.hpp"

namespace {

using platform::MoCatalogue;

// Reads in binary mode, so the bytes reach the parser unchanged. A file that cannot be opened
// gives an empty string, which the parser refuses: a missing catalogue then shows up as a failed
// assertion.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string catalogue_file(const std::string& code) {
  return std::string(TRAYRUSH_LOCALE_DIR) + "/" + code + ".mo";
}

TEST(MoCatalogue, FindsTextsAndEachPluralForm) {
  auto read = MoCatalogue::parse(bytes_of(catalogue_file("fr")));
  // Asserted, not expected: the next line dereferences the catalogue.
  ASSERT_TRUE(read.catalogue) << read.problem;
  const MoCatalogue& fr = *read.catalogue;
  ASSERT_TRUE(fr.find("PLAY"));
  EXPECT_EQ(*fr.find("PLAY"), "JOUER");
  EXPECT_FALSE(fr.find("no such text"));
  // French counts 0 and 1 alike.
  EXPECT_EQ(*fr.find_plural("All %d day served", 0), "%d jour servi");
  EXPECT_EQ(*fr.find_plural("All %d day served", 1), "%d jour servi");
  EXPECT_EQ(*fr.find_plural("All %d day served", 20), "Les %d jours servis");
  // The game's name has no translation: it stays.
  EXPECT_FALSE(fr.find("Tray Rush"));
}

TEST(MoCatalogue, ReadsACatalogueWrittenBigEndian) {
  testing_support::TempDir dir;
  const std::string big = (dir.path() / "es.mo").string();
  // The test needs msgfmt on the path. Both file names are in single quotes, so a folder with
  // spaces in its name still works.
  const std::string command = "msgfmt --endianness=big -o '" + big + "' '" +
                              std::string(TRAYRUSH_ASSET_DIR) + "/../po/es.po'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto read = MoCatalogue::parse(bytes_of(big));
  ASSERT_TRUE(read.catalogue) << read.problem;
  EXPECT_EQ(*read.catalogue->find("PLAY"), "JUGAR");
  EXPECT_EQ(*read.catalogue->find_plural("All %d day served", 20), "Los %d días servidos");
}

TEST(MoCatalogue, ADamagedCatalogueIsRefusedWithItsReason) {
  const std::string good = bytes_of(catalogue_file("de"));
  // Long enough for the byte edits below, and for the cuts at 20 and 40 to shorten it: 20 falls
  // inside the 28-byte header, 40 leaves just 12 bytes after it.
  ASSERT_GT(good.size(), 100u);
  std::string past_end = good;
  past_end[12] = '\xff';  // the originals' table far beyond the file
  std::string string_out = good;
  // The first original's offset (table at 28) pointing past the end.
  const std::uint32_t offset = static_cast<std::uint8_t>(good[12]);
  // A table entry is a 4-byte length and then a 4-byte offset, lowest byte first. Adding 4 skips
  // the length and 3 more reaches the offset's top byte: with the table at 28 that is byte 35, and
  // 0x7f there puts the string near 2 GB.
  string_out[offset + 4 + 3] = '\x7f';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a header cut short", good.substr(0, 20)},
      {"not a catalogue", std::string(64, 'x')},
      {"tables cut off", good.substr(0, 40)},
      {"a table past the end", past_end},
      {"a string past the end", string_out},
  };
  for (const auto& c : cases) {
    const auto read = MoCatalogue::parse(c.bytes);
    EXPECT_FALSE(read.catalogue) << c.what;
    EXPECT_FALSE(read.problem.empty()) << c.what;
  }
}

}  // namespace
