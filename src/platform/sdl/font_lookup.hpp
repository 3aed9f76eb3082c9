#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.hpp"

namespace platform::sdl {

// The lettering's face: a copy shipped with the data (`<root>/fonts/<file>`) when a package
// carries one, else the system's through fontconfig. When fontconfig has only a stand-in for
// the family, that is used and said; when there is no face at all, that is said with every
// place tried.
struct FontWanted {
  std::string family;  // fontconfig family name, "Quicksand"
  std::string style;   // "Bold"
  std::string file;    // the file name a shipped copy has, "Quicksand-Bold.ttf"
};

std::optional<std::filesystem::path> find_font(const FontWanted& font,
                                               const std::vector<std::filesystem::path>& roots,
                                               Log& log);

}  // namespace platform::sdl
