#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.hpp"

namespace platform::sdl {

// Lettering baked onto a sprite picture, in the picture's own pixels.
struct Caption {
  std::string sprite;
  int frame = -1;  // -1: every frame
  std::string text;
  int size = 16;
  std::uint32_t color = 0xFFFFFF;
  int centre_x = 0, centre_y = 0;
  // How wide the lettering may be on its plaque, centred on centre_x; 0: as wide as it comes.
  int width = 0;
};

struct CaptionFile {
  std::vector<Caption> captions;
  std::vector<std::string> problems;  // one per line that could not be read, with its number
};

// Lines of the form CAPTION(sprite, frame, "text", size_px, 0xRRGGBB, centre_x, centre_y[, width]);
// blank lines and // comments are skipped.
CaptionFile parse_captions(std::string_view text);

// The file at `path`; a missing or damaged file is reported once to the log and gives what
// could be read (possibly nothing).
std::vector<Caption> read_captions(const std::filesystem::path& path, Log& log);

}  // namespace platform::sdl
