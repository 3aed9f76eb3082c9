#pragma once

#include <string>
#include <vector>

#include "platform/device.hpp"

namespace app {

// The device for a game that starts before its window is there: what the game asks meanwhile
// is kept and handed on, in order, once the real device is given.
class LateDevice final : public platform::Device {
 public:
  void hand_to(platform::Device& device);

  void keep_screen_awake() override;
  void disable_double_tap_emulation() override;
  void open_url(const std::string& url) override;

 private:
  struct Call {
    enum class Type { KeepAwake, NoDoubleTap, OpenUrl } type;
    std::string url;
  };

  platform::Device* device_ = nullptr;
  std::vector<Call> waiting_;
};

}  // namespace app
