#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "support/wav_file.hpp"

namespace {

namespace fs = std::filesystem;

// A second of quiet 16-bit mono, enough to still be playing when the test looks.
void write_wav(const fs::path& file) {
  constexpr std::uint32_t kRate = 44100;
  testing_support::write_wav(file, std::vector<std::int16_t>(kRate, 0), 1, kRate);
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver mixes in real time without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir = fs::temp_directory_path() / ("trayrush-audio-" + std::to_string(getpid()));
    fs::create_directories(dir);
    write_wav(dir / "hello.wav");
    write_wav(dir / "bg.wav");
    audio = platform::sdl::open_audio(dir, log, {});
    if (!dynamic_cast<platform::sdl::SdlAudio*>(audio.get())) GTEST_SKIP() << "no dummy audio";
    // SDL_mixer marks a paused channel with the time it paused, and time 0 reads as not paused:
    // let SDL's clock, started just now, get past its first millisecond.
    SDL_Delay(2);
  }
  void TearDown() override {
    audio.reset();
    fs::remove_all(dir);
  }

  fs::path dir;
  platform::headless::StreamLog log{false};
  std::unique_ptr<platform::Audio> audio;
};

TEST_F(SdlAudioTest, VoicesOfOneSoundOverlapAndStopTogether) {
  audio->play("hello", false);
  audio->play("hello", false);
  audio->play("hello", false);
  audio->play("bg", true);
  EXPECT_EQ(Mix_Playing(-1), 4);
  audio->stop("hello");
  EXPECT_EQ(Mix_Playing(-1), 1);  // the tune plays on
  audio->stop("bg");
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, PausingHoldsEveryVoiceAndTheLoopsStartedMeanwhile) {
  audio->play("hello", false);
  audio->play("bg", true);
  audio->set_paused(true);
  audio->play("hello", true);
  EXPECT_EQ(Mix_Paused(-1), 3);
  audio->set_paused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3);
}

// A day left running behind the window asks for a cue now and then: coming back must not sound
// them all at once.
TEST_F(SdlAudioTest, ACueStartedWhileAwayIsNotHeardLater) {
  audio->set_paused(true);
  for (int i = 0; i < 10; ++i) audio->play("hello", false);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio->set_paused(false);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio->play("hello", false);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// A looped music plays from its file as it goes rather than from minutes of samples held.
TEST_F(SdlAudioTest, ALoopedMusicPlaysFromItsFileAndStops) {
  audio.reset();
  audio = platform::sdl::open_audio(dir, log, {{"bg", platform::MixGroup::Music}});
  audio->play("bg", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio->set_paused(true);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio->set_paused(false);
  audio->play("hello", false);  // an effect beside it
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio->stop("bg");
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  audio->play("bg", false);  // once, it is a sound like the others
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

// The coins of one payment land steps apart: the mixer lets the first cling through and thins
// the ones right after it, whatever the game thinks is playing.
TEST_F(SdlAudioTest, AClingRightAfterAnotherIsThinnedOut) {
  write_wav(dir / "cling_money.wav");
  audio->play("cling_money", false);
  audio->play("cling_money", false);
  audio->play("hello", false);
  audio->play("hello", false);  // voices are never thinned
  EXPECT_EQ(Mix_Playing(-1), 3);
}

// The room tone under the day-failed banner comes while the day's music may still be playing:
// it loops on a channel of its own, never in the music's one stream.
TEST_F(SdlAudioTest, TheRoomToneLoopsBesideAStreamedMusic) {
  write_wav(dir / "ambiente.wav");
  audio.reset();
  audio = platform::sdl::open_audio(
      dir, log, {{"bg", platform::MixGroup::Music}, {"ambiente", platform::MixGroup::Ambience}});
  audio->play("bg", true);
  audio->play("ambiente", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio->stop("bg");
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio->stop("ambiente");
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, AMissingSoundIsSaidOnceAndSkipped) {
  audio->play("nothing", false);
  audio->play("nothing", true);
  audio->stop("nothing");
  EXPECT_EQ(Mix_Playing(-1), 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("nothing.wav"), std::string::npos);
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilentAfterOneLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform::headless::StreamLog log(false);
  const auto audio = platform::sdl::open_audio("/nonexistent", log, {});
  EXPECT_TRUE(dynamic_cast<platform::headless::SilentAudio*>(audio.get()));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("no audio device: running silent (", 0), 0u) << log.lines[0];
  audio->play("hello", false);  // harmless
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
