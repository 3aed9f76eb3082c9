#include "platform/sdl/sdl_audio.hpp"

#include <cmath>

#include "platform/headless/headless.hpp"
#include "platform/sdl/mix_levels.hpp"

namespace platform::sdl {

SdlAudio::SdlAudio(std::filesystem::path sound_dir, Log& log, MixGroups groups,
                   MusicGain music_gain)
    : sound_dir_(std::move(sound_dir)),
      log_(log),
      groups_(std::move(groups)),
      music_gain_(std::move(music_gain)) {
  Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  // Channels still reading a chunk must stop before it is freed.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_HaltMusic();
  music_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& stem) {
  if (const auto it = chunks_.find(stem); it != chunks_.end()) return it->second.get();
  const auto file = sound_dir_ / (stem + kSoundExtension);
  ChunkPtr loaded(Mix_LoadWAV(file.string().c_str()));
  if (!loaded) {
    log_.line("cannot load sound " + file.string() + " (" + Mix_GetError() + "): it stays silent");
  } else {
    level(stem, *loaded);
  }
  return chunks_.emplace(stem, std::move(loaded)).first->second.get();
}

MixGroup SdlAudio::group_of(const std::string& stem) const {
  const auto it = groups_.find(stem);
  return it == groups_.end() ? MixGroup::Effect : it->second;
}

bool SdlAudio::streams(const std::string& stem, bool loop) const {
  if (!loop || group_of(stem) != MixGroup::Music) return false;
#ifdef __EMSCRIPTEN__
  // Its small compressed sounds are decoded whole and leveled as they load, but for a music whose
  // level the build measured: decoding one whole holds a frame.
  return music_gain_ && music_gain_(stem).has_value();
#else
  return true;
#endif
}

void SdlAudio::play_streamed(const std::string& stem) {
  const auto file = sound_dir_ / (stem + kSoundExtension);
  if (stem != music_stem_ || !music_) {
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(file.string().c_str()));
    music_stem_ = stem;
    if (!music_) {
      log_.line("cannot load sound " + file.string() + " (" + Mix_GetError() +
                "): it stays silent");
      return;
    }
    std::optional<double> gain = music_gain_ ? music_gain_(stem) : std::nullopt;
    if (!gain) gain = wav_level_gain(file, MixGroup::Music);
    Mix_VolumeMusic(static_cast<int>(std::lround(gain.value_or(1) * MIX_MAX_VOLUME)));
  }
  if (Mix_PlayMusic(music_.get(), -1) != 0) return;
  if (paused_) Mix_PauseMusic();
}

void SdlAudio::level(const std::string& stem, Mix_Chunk& chunk) const {
  const MixGroup group = group_of(stem);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return;
  const double gain = level_gain(reinterpret_cast<const std::int16_t*>(chunk.abuf),
                                 chunk.alen / sizeof(std::int16_t), channels, rate, group);
  Mix_VolumeChunk(&chunk, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void SdlAudio::play(const std::string& stem, bool loop) {
  // A cue started while the window is away belongs to a moment nobody heard: held, every one of
  // them would sound at once when the player comes back. A loop waits for the player, paused.
  if (paused_ && !loop) return;
  if (streams(stem, loop)) return play_streamed(stem);
  Mix_Chunk* sound = chunk(stem);
  if (!sound) return;
  const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0) {
    if (!said_busy_) log_.line("every sound channel is busy: '" + stem + "' is skipped");
    said_busy_ = true;
    return;
  }
  // Started while the window is away: it waits with the others.
  if (paused_) Mix_Pause(channel);
}

void SdlAudio::stop(const std::string& stem) {
  if (stem == music_stem_ && music_) {
    Mix_HaltMusic();
    music_.reset();
    music_stem_.clear();
  }
  const auto it = chunks_.find(stem);
  if (it == chunks_.end() || !it->second) return;
  const int channels = Mix_AllocateChannels(-1);
  for (int c = 0; c < channels; ++c) {
    if (Mix_Playing(c) && Mix_GetChunk(c) == it->second.get()) Mix_HaltChannel(c);
  }
  // A music's samples are megabytes, and it plays again at most once a scene: a stopped one
  // lets them go until then.
  if (const auto group = groups_.find(stem);
      group != groups_.end() && group->second == MixGroup::Music) {
    chunks_.erase(it);
  }
}

void SdlAudio::set_paused(bool paused) {
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

std::unique_ptr<Audio> open_audio(const std::filesystem::path& sound_dir, Log& log,
                                  MixGroups groups, MusicGain music_gain) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.line(std::string("no audio device: running silent (") + SDL_GetError() + ")");
    return std::make_unique<headless::SilentAudio>();
  }
  if (Mix_OpenAudio(SdlAudio::kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log.line(std::string("no audio device: running silent (") + Mix_GetError() + ")");
    // Left initialised: shutting the subsystem down after a failed open can block for a tenth
    // of a second, and SDL_Quit at the end takes it down anyway.
    return std::make_unique<headless::SilentAudio>();
  }
  return std::make_unique<SdlAudio>(sound_dir, log, std::move(groups), std::move(music_gain));
}

}  // namespace platform::sdl
