/*
 * Queues device calls until hand_to supplies the real device, which then gets them in the order
 * they were made; later calls go straight through.
 */
#include "app/late_device.hpp"

namespace app {

void LateDevice::hand_to(platform::Device& device) {
  // Only the address is kept, not ownership, so the device must outlive the last call made through
  // this object.
  device_ = &device;
  for (const Call& call : waiting_) {
    switch (call.type) {
      case Call::Type::KeepAwake:
        device.keep_screen_awake();
        break;
      case Call::Type::NoDoubleTap:
        device.disable_double_tap_emulation();
        break;
      case Call::Type::OpenUrl:
        device.open_url(call.url);
        break;
    }
  }
  waiting_.clear();
}

void LateDevice::keep_screen_awake() {
  if (device_) return device_->keep_screen_awake();
  waiting_.push_back({Call::Type::KeepAwake, {}});
}

void LateDevice::disable_double_tap_emulation() {
  if (device_) return device_->disable_double_tap_emulation();
  waiting_.push_back({Call::Type::NoDoubleTap, {}});
}

void LateDevice::open_url(const std::string& url) {
  if (device_) return device_->open_url(url);
  waiting_.push_back({Call::Type::OpenUrl, url});
}

}  // namespace app
