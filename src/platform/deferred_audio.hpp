#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace platform {

// Sound for a device that may only be opened later (a browser allows sound only after the
// player's first touch). Until then it is silent, but remembers the loops that would be playing,
// so the music the game started is there once the device is.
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
