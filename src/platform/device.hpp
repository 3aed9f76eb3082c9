#pragma once

#include <string>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;
  // The game draws straight to the screen; there is no intermediate surface to switch off.
  virtual void keep_screen_awake() = 0;
  virtual void disable_double_tap_emulation() = 0;
  virtual void open_url(const std::string& url) = 0;
};

}  // namespace platform
