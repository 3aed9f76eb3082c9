// Prints each music's gain, "stem gain" a line, measured from its WAV as the desktop's mixer
// measures it when it streams the music. The browser streams its musics from Ogg files, which
// it cannot measure before they play without decoding them whole; it reads these instead.
// usage: trayrush_music_levels SOUND_DIR > music_levels.txt
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "audio/sounds.hpp"
#include "platform/sdl/mix_levels.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: trayrush_music_levels SOUND_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const auto groups = audio::mix_groups();
  const std::map<std::string, platform::MixGroup> sorted(groups.begin(), groups.end());
  for (const auto& [stem, group] : sorted) {
    if (group != platform::MixGroup::Music) continue;
    const auto file = dir / (stem + ".wav");
    const auto gain = platform::sdl::wav_level_gain(file, group);
    if (!gain) {
      std::fprintf(stderr, "trayrush_music_levels: %s is no 16-bit PCM WAV\n", file.c_str());
      return 1;
    }
    std::printf("%s %.6f\n", stem.c_str(), *gain);
  }
  return 0;
}
