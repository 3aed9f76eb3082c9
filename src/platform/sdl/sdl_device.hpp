/*
 * Declares the device services backed by SDL: screen saver, touch and mouse hints, opening links.
 */
#pragma once

#include "platform/device.hpp"

namespace platform::sdl {

class SdlDevice final : public Device {
 public:
  void keep_screen_awake() override;
  void disable_double_tap_emulation() override;
  void open_url(const std::string& url) override;
};

}  // namespace platform::sdl
