/*
 * Looks up a music gain by stem from a text file of "stem gain" lines; without the file every
 * lookup gives nothing.
 */
#include "platform/sdl/music_levels.hpp"

#include <fstream>
#include <sstream>

namespace platform::sdl {

MusicLevels::MusicLevels(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string stem;
    double gain = 0;
    // Malformed or out-of-range lines are skipped; a repeated stem keeps its last valid gain.
    if (fields >> stem >> gain && gain > 0 && gain <= 1) gains_[stem] = gain;
  }
}

std::optional<double> MusicLevels::gain(const std::string& stem) const {
  const auto it = gains_.find(stem);
  if (it == gains_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform::sdl
