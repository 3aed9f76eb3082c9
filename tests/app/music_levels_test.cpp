// The browser streams its musics at the levels the build measured from their WAVs.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/sdl/music_levels.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "support/wav_file.hpp"

namespace {

namespace fs = std::filesystem;

// The process id keeps test runs going on at the same time out of each other's folders. The caller
// removes the folder.
fs::path temporary_folder(const char* name) {
  const fs::path dir = fs::temp_directory_path() / (name + std::to_string(getpid()));
  fs::create_directories(dir);
  return dir;
}

TEST(MusicLevels, ReadsEachMusicsGainAndLeavesBadLinesOut) {
  const fs::path dir = temporary_folder("trayrush-levels-");
  {
    std::ofstream out(dir / "music_levels.txt");
    // Two good lines, then one for each way to be refused: a gain above 1, a gain of zero, a name
    // alone, a gain with no name, and a gain that is not a number.
    out << "bg 0.214291\nmusica_menu 0.175936\nloud 1.5\nsilent 0\nbroken\n 0.3\nbg2 x\n";
  }
  const platform::sdl::MusicLevels levels(dir / "music_levels.txt");
  EXPECT_EQ(levels.gain("bg"), 0.214291);
  EXPECT_EQ(levels.gain("musica_menu"), 0.175936);
  for (const char* refused : {"loud", "silent", "broken", "bg2", "hello"}) {
    EXPECT_EQ(levels.gain(refused), std::nullopt) << refused;
  }
  EXPECT_TRUE(platform::sdl::MusicLevels(dir / "none.txt").empty());
  fs::remove_all(dir);
}

TEST(MusicLevels, AMusicWithAGivenLevelStreamsAtIt) {
  // Set before the audio opens, since SDL reads the driver's name then; the dummy driver needs no
  // sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir = temporary_folder("trayrush-music-gain-");
  // Loud enough that its own measure would give another gain.
  testing_support::write_wav(dir / "bg.wav", std::vector<std::int16_t>(44100, 20000), 1, 44100);
  platform::headless::StreamLog log{false};
  {
    auto audio = platform::sdl::open_audio(dir, log, {{"bg", platform::MixGroup::Music}},
                                           [](const std::string&) { return 0.5; });
    // Without an SdlAudio the mixer queries below would tell nothing about the level.
    if (!dynamic_cast<platform::sdl::SdlAudio*>(audio.get())) GTEST_SKIP() << "no dummy audio";
    audio->play("bg", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A volume of -1 asks without setting: a gain of 0.5 on the mixer's scale of 128 gives 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  }
  fs::remove_all(dir);
}

}  // namespace
