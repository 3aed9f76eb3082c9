// Every captioned sprite lettered in every language: the ink stays on its plaque.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/mo_catalogue.hpp"
#include "platform/sdl/caption_baker.hpp"
#include "platform/sdl/caption_file.hpp"
#include "platform/sdl/font_lookup.hpp"
#include "platform/translator.hpp"

namespace {

using platform::sdl::Caption;

const char* const kLanguages[] = {"en", "es", "fr", "de", "pt_BR", "en@long"};

struct Ink {
  int left = -1, right = -1;  // columns with any ink; -1: none
};

// The columns a caption's lettering reaches, lettered alone on a clear picture wide enough that
// nothing of it is lost at the picture's edge.
Ink ink_of(platform::sdl::FontCache& fonts, const platform::Words& words, const Caption& caption,
           double scale) {
  // Room for 40 times the letter size to the right of the centre: a centre of 100, a size of 20
  // and a scale of 2 give (100 + 800) * 2 = 1800 columns.
  const int width = static_cast<int>((caption.centre_x + caption.size * 40) * scale);
  const int height = static_cast<int>((caption.centre_y + caption.size * 3) * scale);
  platform::sdl::SurfacePtr picture(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // Zero is fully transparent in this format, so any alpha found later comes from the lettering.
  SDL_FillRect(picture.get(), nullptr, 0);
  // The baker knows this caption alone, so no other caption on the same sprite adds to the ink
  // measured.
  platform::sdl::CaptionBaker baker({caption}, fonts, &words);
  // A negative frame number is baked as frame 0.
  baker.bake(caption.sprite, caption.frame < 0 ? 0 : caption.frame, *picture, scale);
  Ink ink;
  const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
  // SDL gives the pitch in bytes, and a row may be longer than its visible width, so rows are
  // stepped by pitch and not by width.
  const int pitch = picture->pitch / 4;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Alpha is the top byte. Values up to 8 of 255 are the faintest edge of the smoothing and do
      // not count as ink.
      if ((pixels[y * pitch + x] >> 24) > 8) {
        if (ink.left < 0) ink.left = x;
        ink.right = x;
        // One inked pixel settles a column. As x only grows, the last such column is the right
        // end.
        break;
      }
    }
  }
  return ink;
}

class CaptionOverflow : public ::testing::TestWithParam<const char*> {
 protected:
  // The library stays up for the whole suite, so the font cache local to each test is gone before
  // TTF_Quit.
  static void SetUpTestSuite() { TTF_Init(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_P(CaptionOverflow, EveryCaptionStaysInsideItsPlaque) {
  platform::headless::StreamLog log(false);
  const auto font = platform::sdl::find_font({"Quicksand", "Bold", "Quicksand-Bold.ttf"}, {}, log);
  ASSERT_TRUE(font) << "no Quicksand Bold (fonts-quicksand)";
  platform::sdl::FontCache fonts(*font, log);
  platform::Translator words(TRAYRUSH_LOCALE_DIR, &log);
  words.choose({GetParam()});
  // Without this a missing catalogue would leave another language in use, and the test would
  // measure the wrong words.
  ASSERT_EQ(words.language(), GetParam()) << "no catalogue in " << TRAYRUSH_LOCALE_DIR;
  const auto captions =
      platform::sdl::read_captions(std::string(TRAYRUSH_ASSET_DIR) + "/sprites/captions.def", log);
  ASSERT_FALSE(captions.empty());
  for (const double scale : {1.0, 2.0}) {
    for (const Caption& c : captions) {
      // Without a width there is no plaque to compare with. The failure is noted and the loop goes
      // on, so one run reports every such caption.
      if (c.width <= 0) {
        ADD_FAILURE() << c.sprite << " \"" << c.text << "\" has no box width";
        continue;
      }
      const Ink ink = ink_of(fonts, words, c, scale);
      const double left = (c.centre_x - c.width / 2.0) * scale;
      const double right = (c.centre_x + c.width / 2.0) * scale;
      ASSERT_GE(ink.left, 0) << c.sprite << ": nothing lettered";
      // One pixel of slack on each side for rounding: a centre of 100, a width of 80 and a scale
      // of 2 give a plaque from 120 to 280, and ink from 119 to 281 passes.
      EXPECT_TRUE(ink.left >= left - 1 && ink.right <= right + 1)
          << GetParam() << " at x" << scale << ": " << c.sprite << " \"" << words.text(c.text)
          << "\" reaches " << ink.left << ".." << ink.right << ", its plaque " << left << ".."
          << right;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionOverflow, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "en@long" becomes "en_long".
                           std::replace(name.begin(), name.end(), '@', '_');
                           return name;
                         });

bool number_only(const std::string& text) {
  // The parameter is unsigned because isdigit is undefined for negative values, which the bytes of
  // accented letters can be as plain char. An empty text also counts as a number.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A caption the catalogue lacks would show in English among the player's words.
TEST(CaptionCatalogues, EachLanguageTranslatesEveryCaption) {
  platform::headless::StreamLog log(false);
  const auto captions =
      platform::sdl::read_captions(std::string(TRAYRUSH_ASSET_DIR) + "/sprites/captions.def", log);
  // English is left out, since the captions are themselves the English text looked up.
  for (const char* code : {"es", "fr", "de", "pt_BR", "en@long"}) {
    std::ifstream in(std::string(TRAYRUSH_LOCALE_DIR) + "/" + code + ".mo", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto read = platform::MoCatalogue::parse(bytes.str());
    ASSERT_TRUE(read.catalogue) << code << ": " << read.problem;
    for (const Caption& c : captions) {
      if (number_only(c.text) || c.text == "Tray Rush") continue;  // the game's name stays
      EXPECT_TRUE(read.catalogue->find(c.text)) << code << " lacks \"" << c.text << "\"";
    }
  }
}

// Every letter of every translation, as the po files hold them, is in the game's face: a missing
// one would show as an empty box.
std::vector<char32_t> code_points(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the first byte. For the bytes C3 A9 the length is 2, C3 &
    // 1F gives 3, and (3 << 6) | 29 gives E9, which is é.
    char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
    // The bound on the text's size keeps a sequence cut off at the end from reading past it. The
    // input is otherwise expected to be valid UTF-8.
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    }
    out.push_back(point);
    i += static_cast<size_t>(length);
  }
  return out;
}

TEST(CaptionCatalogues, TheFaceHasEveryLetterOfEveryTranslation) {
  TTF_Init();
  platform::headless::StreamLog log(false);
  const auto file = platform::sdl::find_font({"Quicksand", "Bold", "Quicksand-Bold.ttf"}, {}, log);
  ASSERT_TRUE(file);
  TTF_Font* font = TTF_OpenFont(file->c_str(), 24);
  ASSERT_TRUE(font);
  const std::string po_dir = std::string(TRAYRUSH_ASSET_DIR) + "/../po/";
  const std::string long_po = std::string(TRAYRUSH_LOCALE_DIR) + "/../po/en@long.po";
  for (const std::string& path :
       {po_dir + "es.po", po_dir + "fr.po", po_dir + "de.po", po_dir + "pt_BR.po", long_po}) {
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    for (std::string line; std::getline(in, line);) {
      // Searching backwards from position 0 can match only at the start of the line, so this is a
      // prefix test. It lets plural forms such as msgstr[1] through as well.
      if (line.rfind("msgstr", 0) != 0) continue;
      for (const char32_t c : code_points(line)) {
        EXPECT_TRUE(c < 0x20 || TTF_GlyphIsProvided32(font, c))
            << path << ": U+" << std::hex << static_cast<unsigned>(c) << " in " << line;
      }
    }
  }
  // The font must be closed while the library is still running.
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
