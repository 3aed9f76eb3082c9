#pragma once

#include <string>

namespace platform {

// Plays the game's sounds by stem. Whether a sound is still playing is answered by the engine from
// each sound's known length, so that the game behaves alike with and without a sound device.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const std::string& stem, bool loop) = 0;
  // Stops every playing instance of the sound.
  virtual void stop(const std::string& stem) = 0;
  // Window focus lost or regained.
  virtual void set_paused(bool paused) = 0;
};

}  // namespace platform
