#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"

namespace platform::headless {

// No sound device: every call is already recorded by the world, so nothing more happens here.
class SilentAudio final : public Audio {
 public:
  void play(const std::string&, bool) override {}
  void stop(const std::string&) override {}
  void set_paused(bool) override {}
};

class QuietDevice final : public Device {
 public:
  void keep_screen_awake() override {}
  void disable_double_tap_emulation() override {}
  void open_url(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Debug lines to standard error (standard output carries the dumps), or kept for a test.
class StreamLog final : public Log {
 public:
  explicit StreamLog(bool echo = true) : echo_(echo) {}
  void line(const std::string& text) override {
    if (echo_) {
      std::cerr << text << '\n';
    } else {
      lines.push_back(text);
    }
  }
  std::vector<std::string> lines;

 private:
  bool echo_;
};

}  // namespace platform::headless
