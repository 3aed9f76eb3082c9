#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio.hpp"
#include "platform/limiter.hpp"
#include "platform/log.hpp"
#include "platform/mix_group.hpp"
#include "platform/mix_plan.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

// The browser build ships its sounds as Ogg Vorbis, for a small download.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kSoundExtension = ".ogg";
#else
inline constexpr const char* kSoundExtension = ".wav";
#endif

// The game's sounds through SDL_mixer, each loaded from <sound dir>/<stem><extension> on first
// play.
// Many channels, so that a sound can overlap itself (two customers greeting at once). The mix's
// own rules (a repeated cue thinned, a voice ducking the older one, the limiter's ceiling) come
// from MixPlan and Limiter, which the measuring tool runs the same way without a device.
class SdlAudio final : public Audio {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kFrequency = 44100;

  // Use open_audio(): this expects the mixer to be open already and closes it when done.
  SdlAudio(std::filesystem::path sound_dir, Log& log, MixGroups groups);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const std::string& stem, bool loop) override;
  void stop(const std::string& stem) override;
  void set_paused(bool paused) override;

 private:
  // Null, said once, when the file is missing or unreadable.
  Mix_Chunk* chunk(const std::string& stem);
  // Sets a freshly loaded sound's volume for its group (a sound of no group counts as an effect).
  void level(const std::string& stem, Mix_Chunk& chunk) const;
  MixGroup group_of(const std::string& stem) const;
  // A looped music is minutes of samples: it plays from its file as it goes, one at a time.
  bool streams(const std::string& stem, bool loop) const;
  void play_streamed(const std::string& stem);
  // On the device's thread: a channel's duck, and the whole mix through the limiter.
  static void duck_channel(int channel, void* stream, int len, void* self);
  static void after_mix(void* self, Uint8* stream, int len);

  struct Duck {
    std::atomic<float> target{1};
    std::atomic<bool> fresh{false};  // a new sound on the channel starts at full level
    GainRamp ramp;                   // the device's thread's own
  };

  std::filesystem::path sound_dir_;
  Log& log_;
  MixGroups groups_;
  std::unordered_map<std::string, ChunkPtr> chunks_;  // a null entry: tried and failed
  MusicPtr music_;
  std::string music_stem_;
  bool paused_ = false;
  bool said_busy_ = false;
  MixPlan plan_;
  Limiter limiter_;
  std::atomic<std::uint64_t> mixed_frames_{0};  // the device's clock
  std::array<Duck, kChannels> ducks_;
  std::array<std::uint64_t, kChannels> playing_id_{};  // which plan instance each channel holds
};

// The sound device if there is one, else a silent stand-in, after one line saying why.
std::unique_ptr<Audio> open_audio(const std::filesystem::path& sound_dir, Log& log,
                                  MixGroups groups);

}  // namespace platform::sdl
