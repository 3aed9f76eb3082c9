/*
 * Picks the font file for lettering: one shipped in the data folders, else whatever fontconfig
 * offers, else nothing. A substitute of another family is used but logged, and a complete miss is
 * logged too. Built without fontconfig, the system step finds nothing and the rest works the same.
 */
#include "platform/sdl/font_lookup.hpp"

#include "platform/data_folders.hpp"

#if TRAYRUSH_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

// The family is what was really matched, so find_font can tell a substitute from the font asked
// for.
struct SystemFont {
  fs::path file;
  std::string family;
};

#if TRAYRUSH_HAVE_FONTCONFIG
std::optional<SystemFont> ask_fontconfig(const FontWanted& font) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(font.style.c_str()));
  // Outline faces only: SDL_ttf cannot draw bitmap ones at every size.
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before FcFontMatch: they apply the configured rules and fill in
  // the defaults matching relies on.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::optional<SystemFont> found;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  // Both strings belong to match, so they are copied out before it is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = SystemFont{reinterpret_cast<const char*>(file), ""};
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
      found->family = reinterpret_cast<const char*>(family);
    }
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}
constexpr const char* kSystemNote = ", nor through fontconfig";
#else
std::optional<SystemFont> ask_fontconfig(const FontWanted&) {
  return std::nullopt;
}
constexpr const char* kSystemNote = " (built without fontconfig)";
#endif

}  // namespace

std::optional<fs::path> find_font(const FontWanted& font, const std::vector<fs::path>& roots,
                                  Log& log) {
  const DataLookup shipped = find_data(roots, fs::path("fonts") / font.file);
  if (shipped.found) return shipped.found;
  const std::string wanted = font.family + " " + font.style;
  const auto system = ask_fontconfig(font);
  // Only the family is compared, so another style of the wanted family is used without a message.
  if (system && system->family == font.family) return system->file;
  if (system) {
    log.line("font " + wanted + " is not installed (fontconfig offers " + system->family +
             "): lettering uses " + system->file.string());
    return system->file;
  }
  log.line(missing_message("font " + wanted + " (" + font.file + ")", shipped) + kSystemNote +
           ": lettering is left out");
  return std::nullopt;
}

}  // namespace platform::sdl
