#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mix_group.hpp"

namespace platform::sdl {

// The levels of the musics, measured ahead from their Ogg Vorbis files a slice of decoding at a
// time. The browser plays a music from its compressed file as it goes, as the desktop does from
// its WAV: decoded whole on first play, one would hold a slowed phone's frame for a third of a
// second (the first touch's, on the menu). Its level needs every sample, so it is measured
// between frames from the page's start.
class MusicLevels {
 public:
  MusicLevels(std::filesystem::path sound_dir, const MixGroups& groups);
  ~MusicLevels();
  MusicLevels(const MusicLevels&) = delete;
  MusicLevels& operator=(const MusicLevels&) = delete;

  // Decodes while time_left() says yes; true once every music is measured.
  bool measure(const std::function<bool()>& time_left);
  // The gain that brings `stem` to the musics' level, measured to its end now if it is not yet;
  // nothing for a stem that is no music or cannot be read.
  std::optional<double> gain(const std::string& stem);

 private:
  struct Measuring;
  // One more slice of the music being measured; false when nothing is left to measure.
  bool slice();
  void start_next();

  std::filesystem::path sound_dir_;
  std::vector<std::string> waiting_;  // the musics not started yet, in order
  std::map<std::string, std::optional<double>> gains_;
  std::unique_ptr<Measuring> measuring_;
};

}  // namespace platform::sdl
