/*
 * Passes sound calls straight to the device once there is one, and until then queues them with
 * their arguments for open to replay in the order they came.
 */
#include "app/late_audio.hpp"

namespace app {

void LateAudio::open() {
  if (device_ || !opener_) return;
  device_ = opener_();
  // Cleared even when no device came back, so a failed opening is not tried again by a later call.
  opener_ = nullptr;
  if (!device_) return;
  for (const auto& c : waiting_) {
    switch (c.type) {
      case Call::Type::Play:
        device_->play(c.stem, c.flag);
        break;
      case Call::Type::Stop:
        device_->stop(c.stem);
        break;
      case Call::Type::Pause:
        device_->set_paused(c.flag);
        break;
    }
  }
  waiting_.clear();
}

void LateAudio::play(const std::string& stem, bool loop) {
  if (device_) return device_->play(stem, loop);
  waiting_.push_back({Call::Type::Play, stem, loop});
}

void LateAudio::stop(const std::string& stem) {
  if (device_) return device_->stop(stem);
  waiting_.push_back({Call::Type::Stop, stem, false});
}

void LateAudio::set_paused(bool paused) {
  if (device_) return device_->set_paused(paused);
  waiting_.push_back({Call::Type::Pause, {}, paused});
}

}  // namespace app
