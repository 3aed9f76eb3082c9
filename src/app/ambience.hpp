#pragma once

#include "engine/world.hpp"
#include "platform/audio.hpp"

namespace app {

// The front end's own quiet room tone under the day-failed banner, which otherwise waits in
// silence for its tap once the music has stopped. The game never asks for it: it goes straight to
// the sound device, so no dump or replay sees it.
class Ambience {
 public:
  static constexpr const char* kStem = "ambiente";

  // After each step: on while the banner stands and the sound is on, off otherwise.
  void after_step(const engine::World& world, platform::Audio& audio);
  bool on() const { return on_; }

 private:
  bool on_ = false;
};

}  // namespace app
