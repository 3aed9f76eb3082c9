#include "platform/sdl/music_levels.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <SDL.h>

#include "platform/sdl/mix_levels.hpp"

// Only the browser's mixer has the decoder; the desktop streams its WAVs and reads their level.
#ifdef __EMSCRIPTEN__

// The browser's SDL_mixer carries stb_vorbis and exports its decoder, which no header declares.
extern "C" {
struct stb_vorbis;
struct stb_vorbis_info {
  unsigned int sample_rate;
  int channels;
  unsigned int setup_memory_required;
  unsigned int setup_temp_memory_required;
  unsigned int temp_memory_required;
  int max_frame_size;
};
stb_vorbis* stb_vorbis_open_rwops(SDL_RWops* rwops, int close_handle_on_free, int* error,
                                  const void* alloc_buffer);
stb_vorbis_info stb_vorbis_get_info(stb_vorbis* f);
unsigned int stb_vorbis_stream_length_in_samples(stb_vorbis* f);
int stb_vorbis_get_samples_short_interleaved(stb_vorbis* f, int channels, short* buffer,
                                             int num_shorts);
void stb_vorbis_close(stb_vorbis* f);
}

namespace platform::sdl {

namespace {
// Samples per channel decoded in one slice: a few milliseconds of a slowed phone.
constexpr int kSliceFrames = 4096;
}  // namespace

struct MusicLevels::Measuring {
  std::string stem;
  std::vector<unsigned char> bytes;
  stb_vorbis* decoder = nullptr;
  int channels = 0;
  std::optional<LevelMeter> meter;
  std::vector<short> samples;
  ~Measuring() {
    if (decoder) stb_vorbis_close(decoder);
  }
};

MusicLevels::MusicLevels(std::filesystem::path sound_dir, const MixGroups& groups)
    : sound_dir_(std::move(sound_dir)) {
  for (const auto& [stem, group] : groups) {
    if (group == MixGroup::Music) waiting_.push_back(stem);
  }
  std::sort(waiting_.begin(), waiting_.end());
}

MusicLevels::~MusicLevels() = default;

void MusicLevels::start_next() {
  measuring_.reset();
  while (!waiting_.empty() && !measuring_) {
    auto m = std::make_unique<Measuring>();
    m->stem = waiting_.front();
    waiting_.erase(waiting_.begin());
    std::ifstream in(sound_dir_ / (m->stem + ".ogg"), std::ios::binary);
    m->bytes.assign(std::istreambuf_iterator<char>(in), {});
    int error = 0;
    SDL_RWops* source =
        m->bytes.empty() ? nullptr
                         : SDL_RWFromConstMem(m->bytes.data(), static_cast<int>(m->bytes.size()));
    // It reads through SDL's files (its memory reader is left out), and closes the source.
    m->decoder = source ? stb_vorbis_open_rwops(source, 1, &error, nullptr) : nullptr;
    if (!m->decoder) {
      gains_[m->stem] = std::nullopt;
      continue;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(m->decoder);
    m->channels = info.channels;
    const std::size_t count =
        static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(m->decoder)) *
        static_cast<std::size_t>(info.channels);
    m->meter.emplace(count, info.channels, static_cast<int>(info.sample_rate));
    m->samples.resize(static_cast<std::size_t>(kSliceFrames * std::max(1, info.channels)));
    measuring_ = std::move(m);
  }
}

bool MusicLevels::slice() {
  if (!measuring_) start_next();
  if (!measuring_) return false;
  Measuring& m = *measuring_;
  const int frames = stb_vorbis_get_samples_short_interleaved(
      m.decoder, m.channels, m.samples.data(), static_cast<int>(m.samples.size()));
  if (frames > 0) {
    m.meter->add(reinterpret_cast<const std::int16_t*>(m.samples.data()),
                 static_cast<std::size_t>(frames * m.channels));
    return true;
  }
  gains_[m.stem] = m.meter->gain(MixGroup::Music);
  start_next();
  return measuring_ != nullptr || !waiting_.empty();
}

bool MusicLevels::measure(const std::function<bool()>& time_left) {
  while (time_left()) {
    if (!slice()) return true;
  }
  return !measuring_ && waiting_.empty();
}

std::optional<double> MusicLevels::gain(const std::string& stem) {
  if (const auto it = gains_.find(stem); it != gains_.end()) return it->second;
  // Not measured yet: this one first, to its end.
  if (!measuring_ || measuring_->stem != stem) {
    const auto at = std::find(waiting_.begin(), waiting_.end(), stem);
    if (at == waiting_.end() && !(measuring_ && measuring_->stem == stem)) return std::nullopt;
    if (at != waiting_.end()) {
      if (measuring_) waiting_.insert(waiting_.begin(), measuring_->stem);
      waiting_.erase(std::find(waiting_.begin(), waiting_.end(), stem));
      waiting_.insert(waiting_.begin(), stem);
      measuring_.reset();
    }
  }
  while (!gains_.count(stem) && slice()) {
  }
  const auto it = gains_.find(stem);
  return it == gains_.end() ? std::nullopt : it->second;
}

}  // namespace platform::sdl

#endif  // __EMSCRIPTEN__
