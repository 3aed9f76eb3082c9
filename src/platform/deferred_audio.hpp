#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace platform {

// Sound for a device that comes later: the window opens it once its first frame is up, so that a
// slow device never holds up the launch; a browser allows sound only after the player's first
// touch. Until then a cue is not heard, then or later: it belongs to a moment that has passed,
// as a cue asked for while the game is away does (the device drops those). A loop waits: the
// ones still playing start on the device in the order they started, paused if the game is away.
class DeferredAudio final : public Audio {
 public:
  // Hands over the device; the remembered loops start on it, paused if the game is away.
  void attach(std::unique_ptr<Audio> device);
  bool attached() const { return device_ != nullptr; }

  void play(const std::string& stem, bool loop) override;
  void stop(const std::string& stem) override;
  void set_paused(bool paused) override;

 private:
  std::unique_ptr<Audio> device_;
  std::vector<std::string> loops_;  // while detached, in the order they started
  bool paused_ = false;
};

}  // namespace platform
