/*
 * Calls made on a late device before a real one exists must reach it in order once it is handed
 * over, and later calls must go straight through; a recording device shows both.
 */
#include "app/late_device.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingDevice final : public platform::Device {
 public:
  void keep_screen_awake() override { calls.push_back("awake"); }
  void disable_double_tap_emulation() override { calls.push_back("no double tap"); }
  void open_url(const std::string& url) override { calls.push_back("open " + url); }
  std::vector<std::string> calls;
};

TEST(LateDevice, HandsOnWhatWasAskedBeforeInOrderThenPassesEverythingThrough) {
  app::LateDevice late;
  late.disable_double_tap_emulation();
  late.open_url("https://example.com/a");
  late.keep_screen_awake();
  RecordingDevice real;
  EXPECT_TRUE(real.calls.empty());
  // Three calls were kept, so the one after this makes the fourth and none is repeated.
  late.hand_to(real);
  EXPECT_EQ(real.calls,
            (std::vector<std::string>{"no double tap", "open https://example.com/a", "awake"}));
  late.open_url("https://example.com/b");
  EXPECT_EQ(real.calls.back(), "open https://example.com/b");
  EXPECT_EQ(real.calls.size(), 4u);
}

}  // namespace
