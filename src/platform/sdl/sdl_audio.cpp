/*
 * Plays sounds through SDL_mixer across two threads. The caller's thread loads and levels a sound,
 * asks the plan whether and how loudly it starts, then gives it a channel; outside the browser,
 * looped musics skip the plan and stream from their files. The device's thread ramps ducked
 * channels, limits the finished mix and counts its frames. That count returns to play() as the
 * plan's clock; it, the duck targets and the fresh flags are atomic because both threads touch
 * them. The mixer must be open before an SdlAudio is built.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <cmath>

#include "platform/headless/headless.hpp"
#include "platform/sdl/mix_levels.hpp"

namespace platform::sdl {

namespace {
int device_channels() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels) ? channels : 2;
}
}  // namespace

// Members initialise in the order the class declares them: groups_ copies the table before plan_
// takes it by move, so groups_ must stay declared ahead of plan_.
SdlAudio::SdlAudio(std::filesystem::path sound_dir, Log& log, MixGroups groups)
    : sound_dir_(std::move(sound_dir)),
      log_(log),
      groups_(groups),
      plan_(std::move(groups), kFrequency),
      limiter_(kFrequency, device_channels()) {
  Mix_AllocateChannels(kChannels);
  for (auto& duck : ducks_) duck.ramp.step = 1 / (kFrequency * MixPlan::kDuckRampMs / 1000);
  // The device's thread may call after_mix from here on, so the hook goes in last, once the
  // limiter and the ramps are ready.
  Mix_SetPostMix(&SdlAudio::after_mix, this);
}

// Scales one channel's samples in place, before they join the mix. Samples are interleaved 16-bit,
// so 4096 bytes of stereo are 4096 / 2 / 2 = 1024 frames, and both sides of a frame share one
// gain.
void SdlAudio::duck_channel(int channel, void* stream, int len, void* self) {
  auto& duck = static_cast<SdlAudio*>(self)->ducks_[static_cast<std::size_t>(channel)];
  // The exchange consumes the flag, so the ramp restarts once per sound and a new one does not
  // inherit the duck of the last sound on this channel.
  if (duck.fresh.exchange(false)) duck.ramp.gain = 1;
  duck.ramp.target = duck.target.load();
  // Already at full level and staying there: the samples need no work.
  if (duck.ramp.gain == 1 && duck.ramp.target == 1) return;
  auto* samples = static_cast<std::int16_t*>(stream);
  const int channels = device_channels();
  const auto frames =
      static_cast<std::size_t>(len) / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
  for (std::size_t f = 0; f < frames; ++f) {
    const double g = duck.ramp.next();
    for (int c = 0; c < channels; ++c) {
      auto& s = samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      s = static_cast<std::int16_t>(std::lround(s * g));
    }
  }
}

void SdlAudio::after_mix(void* self, Uint8* stream, int len) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const auto frames = static_cast<std::size_t>(len) / sizeof(std::int16_t) /
                      static_cast<std::size_t>(device_channels());
  audio.limiter_.process(reinterpret_cast<std::int16_t*>(stream), frames);
  // Buffers of silence count too, so the plan's clock runs on while nothing plays.
  audio.mixed_frames_ += frames;
}

SdlAudio::~SdlAudio() {
  Mix_SetPostMix(nullptr, nullptr);
  // Channels still reading a chunk must stop before it is freed.
  Mix_HaltChannel(-1);
  // Chunks and music are freed here rather than by their members' destructors, which would run
  // only after Mix_CloseAudio.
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
  // A failed load is stored as null, so later plays find the entry and neither read the disk nor
  // log again.
  return chunks_.emplace(stem, std::move(loaded)).first->second.get();
}

MixGroup SdlAudio::group_of(const std::string& stem) const {
  const auto it = groups_.find(stem);
  return it == groups_.end() ? MixGroup::Effect : it->second;
}

bool SdlAudio::streams(const std::string& stem, bool loop) const {
#ifdef __EMSCRIPTEN__
  (void)stem;
  (void)loop;
  return false;  // its compressed sounds are small, and leveled as they load
#else
  return loop && group_of(stem) == MixGroup::Music;
#endif
}

void SdlAudio::play_streamed(const std::string& stem) {
  const auto file = sound_dir_ / (stem + kSoundExtension);
  // A music that is still loaded only restarts, keeping the volume set when it was loaded. After a
  // failed load music_ is null, so the next play tries the file again.
  if (stem != music_stem_ || !music_) {
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(file.string().c_str()));
    music_stem_ = stem;
    if (!music_) {
      log_.line("cannot load sound " + file.string() + " (" + Mix_GetError() +
                "): it stays silent");
      return;
    }
    const double gain = wav_level_gain(file, MixGroup::Music).value_or(1);
    Mix_VolumeMusic(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  }
  if (Mix_PlayMusic(music_.get(), -1) != 0) return;
  if (paused_) Mix_PauseMusic();
}

void SdlAudio::level(const std::string& stem, Mix_Chunk& chunk) const {
  const MixGroup group = group_of(stem);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The measurement reads 16-bit samples; with another device format the chunk keeps its default
  // volume.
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
  const int channels = device_channels();
  const auto length = sound->alen / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
  const MixPlan::Start plan = plan_.start(stem, loop, mixed_frames_.load(), length);
  if (!plan.heard) return;
  for (const auto older : plan.duck) {
    for (std::size_t c = 0; c < ducks_.size(); ++c) {
      // A channel keeps its last id after its sound ends, so the id counts only while the channel
      // is playing.
      if (playing_id_[c] == older && Mix_Playing(static_cast<int>(c)))
        ducks_[c].target = static_cast<float>(db_to_gain(MixPlan::kDuckDb));
    }
  }
  const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0) {
    if (!said_busy_) log_.line("every sound channel is busy: '" + stem + "' is skipped");
    said_busy_ = true;
    return;
  }
  const auto c = static_cast<std::size_t>(channel);
  playing_id_[c] = plan.id;
  ducks_[c].target = 1;
  ducks_[c].fresh = true;
  // This multiplies with the chunk's own volume from level(): a plan gain of 0.5 gives 64 of 128,
  // and a chunk also at 64 is heard at a quarter.
  Mix_Volume(channel, static_cast<int>(std::lround(plan.gain * MIX_MAX_VOLUME)));
  // SDL_mixer drops a channel's effects when its sound finishes, so the duck is registered again
  // for each start.
  Mix_RegisterEffect(channel, &SdlAudio::duck_channel, nullptr, this);
  // Started while the window is away: it waits with the others.
  if (paused_) Mix_Pause(channel);
}

void SdlAudio::stop(const std::string& stem) {
  plan_.stop(stem);
  if (stem == music_stem_ && music_) {
    Mix_HaltMusic();
    music_.reset();
    music_stem_.clear();
  }
  const auto it = chunks_.find(stem);
  if (it == chunks_.end() || !it->second) return;
  const int channels = Mix_AllocateChannels(-1);
  for (int c = 0; c < channels; ++c) {
    // Overlapping plays share one chunk, so every channel holding it is halted.
    if (Mix_Playing(c) && Mix_GetChunk(c) == it->second.get()) Mix_HaltChannel(c);
  }
  // A music's samples are megabytes, and it plays again at most once a scene: a stopped one
  // lets them go until then.
  if (const auto group = groups_.find(stem);
      group != groups_.end() && group->second == MixGroup::Music) {
    // Safe only after the loop above, since erasing frees samples a channel could still be
    // reading.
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
                                  MixGroups groups) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.line(std::string("no audio device: running silent (") + SDL_GetError() + ")");
    return std::make_unique<headless::SilentAudio>();
  }
  // Stereo in buffers of 1024 frames, about 23 ms each at 44100 Hz.
  if (Mix_OpenAudio(SdlAudio::kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log.line(std::string("no audio device: running silent (") + Mix_GetError() + ")");
    // Left initialised: shutting the subsystem down after a failed open can block for a tenth
    // of a second, and SDL_Quit at the end takes it down anyway.
    return std::make_unique<headless::SilentAudio>();
  }
  return std::make_unique<SdlAudio>(sound_dir, log, std::move(groups));
}

}  // namespace platform::sdl
