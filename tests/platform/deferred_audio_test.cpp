// Sound whose device comes later (after the window's first frame, after the page's first touch):
// the cues asked for meanwhile are not heard then or later, the music the game started is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/deferred_audio.hpp"

namespace {

// Writes each call as one line of text into the test's own vector. The device itself is handed
// over to DeferredAudio, so the vector is held by reference and has to outlive it.
class RecordingAudio final : public platform::Audio {
 public:
  explicit RecordingAudio(std::vector<std::string>& calls) : calls_(calls) {}
  void play(const std::string& stem, bool loop) override {
    calls_.push_back((loop ? "loop " : "play ") + stem);
  }
  void stop(const std::string& stem) override { calls_.push_back("stop " + stem); }
  void set_paused(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& calls_;
};

TEST(DeferredAudioTest, LoopsStartedBeforeTheDeviceStartOnItAndCuesAreDropped) {
  std::vector<std::string> calls;
  platform::DeferredAudio audio;
  audio.play("bg", true);
  audio.play("hey", false);
  audio.play("fanfare", true);
  audio.stop("fanfare");
  audio.play("bell", true);
  EXPECT_FALSE(audio.attached());
  audio.attach(std::make_unique<RecordingAudio>(calls));
  EXPECT_TRUE(audio.attached());
  // The pause state comes first, then the loops in the order they began. The cue "hey" and the
  // stopped "fanfare" leave no trace.
  EXPECT_EQ(calls, (std::vector<std::string>{"resume", "loop bg", "loop bell"}));
}

TEST(DeferredAudioTest, OnceAttachedEveryCallGoesStraightThrough) {
  std::vector<std::string> calls;
  platform::DeferredAudio audio;
  audio.attach(std::make_unique<RecordingAudio>(calls));
  // Attaching already tells the device its pause state; that line is dropped so that only later
  // calls are compared.
  calls.clear();
  audio.play("hey", false);
  audio.play("bg", true);
  audio.stop("bg");
  audio.set_paused(true);
  audio.set_paused(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"play hey", "loop bg", "stop bg", "pause", "resume"}));
}

TEST(DeferredAudioTest, ADeviceArrivingWhileTheGameIsAwayStartsPausedAndOnlyOnce) {
  std::vector<std::string> first, second;
  platform::DeferredAudio audio;
  audio.play("bg", true);
  audio.set_paused(true);
  audio.attach(std::make_unique<RecordingAudio>(first));
  audio.attach(std::make_unique<RecordingAudio>(second));
  // Neither a second device nor a null one takes the place of the first.
  audio.attach(nullptr);
  // The pause reaches the device before the loop, so the music does not start sounding while the
  // game is away.
  EXPECT_EQ(first, (std::vector<std::string>{"pause", "loop bg"}));
  EXPECT_TRUE(second.empty());
}

// The window's launch: the menu's music starts, stops and starts again, and a button's cue sounds,
// all before the first frame is up; the device gets one music and no cue.
TEST(DeferredAudioTest, OnlyTheLoopsStillPlayingReachALateDeviceAndOnlyTheLastAwayState) {
  std::vector<std::string> calls;
  platform::DeferredAudio audio;
  audio.play("menu", true);
  audio.set_paused(true);
  audio.stop("menu");
  audio.play("click", false);
  audio.play("menu", true);
  audio.set_paused(false);
  audio.attach(std::make_unique<RecordingAudio>(calls));
  EXPECT_EQ(calls, (std::vector<std::string>{"resume", "loop menu"}));
}

}  // namespace
