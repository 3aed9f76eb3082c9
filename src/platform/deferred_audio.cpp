/*
 * Forwards calls to an attached device; before that, keeps only loops and the pause state for
 * attach to replay.
 */
#include "platform/deferred_audio.hpp"

#include <algorithm>

namespace platform {

void DeferredAudio::attach(std::unique_ptr<Audio> device) {
  if (!device || device_) return;
  device_ = std::move(device);
  // Set before the loops start, so none begins unpaused while the game is away.
  device_->set_paused(paused_);
  for (const auto& stem : loops_) device_->play(stem, true);
  loops_.clear();
}

void DeferredAudio::play(const std::string& stem, bool loop) {
  if (device_) {
    device_->play(stem, loop);
  } else if (loop) {
    loops_.push_back(stem);
  }
  // A short cue before the device is there is simply not heard.
}

void DeferredAudio::stop(const std::string& stem) {
  if (device_) {
    device_->stop(stem);
  } else {
    // Removes every copy, since play may list a stem twice.
    std::erase(loops_, stem);
  }
}

void DeferredAudio::set_paused(bool paused) {
  paused_ = paused;
  if (device_) device_->set_paused(paused);
}

}  // namespace platform
