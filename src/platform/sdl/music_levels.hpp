#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform::sdl {

// The musics' gains as the build measured them from their WAVs (music_levels.txt beside the
// sounds, "stem gain" a line). The browser streams its musics from Ogg files as the desktop
// streams its WAVs: decoded whole on its first play, one held a slowed phone's frame for a third
// of a second (the first touch's, on the menu), and its level needs every sample.
class MusicLevels {
 public:
  // A missing or unreadable file leaves every music unknown.
  explicit MusicLevels(const std::filesystem::path& file);

  std::optional<double> gain(const std::string& stem) const;
  bool empty() const { return gains_.empty(); }

 private:
  std::map<std::string, double> gains_;
};

}  // namespace platform::sdl
