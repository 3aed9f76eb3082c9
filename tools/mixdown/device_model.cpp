/*
 * Turns play and stop calls into the stereo samples a mixer would put out, and keeps figures for
 * each instance as it sounds. play() loads a file on first use, settles its volume in whole
 * numbers and adds it to playing_. render() mixes playing_ into the output and is what moves the
 * clock now_ on, so a step's calls must come before its frames are rendered. An instance that ends
 * or is stopped leaves its figures in done_, which finish() completes and returns.
 */
#include "device_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace mixdown {

namespace {
constexpr int kMaxVolume = 128;
constexpr std::size_t kChannels = 32;
}  // namespace

// Walks the RIFF chunks from byte 12 and returns the first data chunk found after a fmt chunk.
// Nothing here resamples, so a rate other than kRate is refused; a missing file reads as no bytes
// and gives nullopt too.
std::optional<Sound> read_wav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto u32 = [&](std::size_t p) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + p, 4);
    return v;
  };
  const auto u16 = [&](std::size_t p) {
    std::uint16_t v = 0;
    std::memcpy(&v, bytes.data() + p, 2);
    return v;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return std::nullopt;
  int channels = 0;
  for (std::size_t p = 12; p + 8 <= bytes.size();) {
    const std::uint32_t size = u32(p + 4);
    if (std::memcmp(bytes.data() + p, "fmt ", 4) == 0) {
      if (u16(p + 8) != 1 || u16(p + 22) != 16 || u32(p + 12) != DeviceModel::kRate)
        return std::nullopt;
      channels = u16(p + 10);
    } else if (std::memcmp(bytes.data() + p, "data", 4) == 0 && channels > 0) {
      // A declared size beyond the end of the file is cut to the bytes present.
      const std::size_t count = std::min<std::size_t>(size, bytes.size() - p - 8) / 2;
      Sound s;
      const std::size_t frames = count / static_cast<std::size_t>(channels);
      s.samples.resize(frames * 2);
      for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
          // Mono feeds both sides from channel 0; of more than two channels the first two are
          // kept.
          const int from = std::min(c, channels - 1);
          std::int16_t v = 0;
          std::memcpy(&v, bytes.data() + p + 8 + 2 * (f * channels + from), 2);
          s.samples[2 * f + c] = v;
        }
      }
      return s;
    }
    // Chunks are padded to an even length: a size of 5 moves p on by 8 + 5 + 1 = 14.
    p += 8 + size + (size & 1);
  }
  return std::nullopt;
}

MixChoice mix_as_it_is() {
  using platform::MixGroup;
  using platform::sdl::group_level;
  return {true, group_level(MixGroup::Music), group_level(MixGroup::Voice),
          group_level(MixGroup::Effect), group_level(MixGroup::Ambience)};
}

// The group levels the game shipped with before the front end had a mix of its own.
MixChoice mix_before() {
  return {false, {-27, 0.15}, {-15, 0.50}, {-18, 0.32}, {-27, 0.15}};
}

// groups_ is declared before plan_, so it takes its copy before the argument is moved away.
DeviceModel::DeviceModel(std::filesystem::path sound_dir, platform::MixGroups groups,
                         MixChoice choice)
    : dir_(std::move(sound_dir)),
      groups_(groups),
      choice_(choice),
      plan_(std::move(groups), kRate),
      limiter_(kRate, 2) {}

// A file that fails to load is stored as null, so it is tried only once. The map owns each Sound
// through a pointer, which keeps the address held in Playing valid as more are added.
const Sound* DeviceModel::sound(const std::string& stem) {
  if (const auto it = sounds_.find(stem); it != sounds_.end()) return it->second.get();
  auto loaded = read_wav(dir_ / (stem + ".wav"));
  if (!loaded) return sounds_.emplace(stem, nullptr).first->second.get();
  const auto group = plan_.group_of(stem);
  const auto aim = group == platform::MixGroup::Music      ? choice_.music
                   : group == platform::MixGroup::Voice    ? choice_.voice
                   : group == platform::MixGroup::Ambience ? choice_.ambience
                                                           : choice_.effect;
  const double gain = platform::sdl::wav_level_gain(dir_ / (stem + ".wav"), aim).value_or(1);
  chunk_volume_[stem] = static_cast<int>(std::lround(gain * kMaxVolume));
  return sounds_.emplace(stem, std::make_unique<Sound>(std::move(*loaded))).first->second.get();
}

int DeviceModel::asked(const std::string& stem) const {
  const auto it = asked_.find(stem);
  return it == asked_.end() ? 0 : it->second;
}

// The request is counted before anything can turn it down: a missing file, the plan's rules or a
// full set of channels.
void DeviceModel::play(const std::string& stem, bool loop) {
  ++asked_[stem];
  const Sound* s = sound(stem);
  if (!s) return;
  platform::MixPlan::Start start;
  start.heard = true;
  if (choice_.rules) start = plan_.start(stem, loop, now_, s->frames());
  if (!start.heard) return;
  bool overlapped = false;
  // Runs before the new voice joins playing_, so it cannot count itself as overlapped.
  if (plan_.group_of(stem) == platform::MixGroup::Voice) {
    for (auto& p : playing_) {
      if (plan_.group_of(p.stem) != platform::MixGroup::Voice) continue;
      overlapped = true;
      if (std::find(start.duck.begin(), start.duck.end(), p.id) != start.duck.end())
        p.duck.target = platform::db_to_gain(platform::MixPlan::kDuckDb);
    }
  }
  if (playing_.size() >= kChannels) return;
  Playing p{s, stem, 0, loop, 0, start.id, {}, {}};
  p.heard.stem = stem;
  p.heard.start = now_;
  p.heard.overlapped = overlapped;
  const int channel_volume = static_cast<int>(std::lround(start.gain * kMaxVolume));
  // Whole-number division drops the fraction: a channel volume of 64 and a chunk volume of 100
  // give 6400 / 128 = 50.
  p.volume = channel_volume * chunk_volume_[stem] / kMaxVolume;
  p.duck.step = 1 / (kRate * platform::MixPlan::kDuckRampMs / 1000);
  playing_.push_back(std::move(p));
}

void DeviceModel::stop(const std::string& stem) {
  if (choice_.rules) plan_.stop(stem);
  std::erase_if(playing_, [&](const Playing& p) {
    if (p.stem != stem) return false;
    done_.push_back(p.heard);
    return true;
  });
}

void DeviceModel::render(std::size_t frames, std::vector<std::int16_t>& out) {
  const std::size_t first = out.size();
  out.resize(first + frames * 2, 0);
  // Summed in int, so loud passages go past 16 bits without wrapping and can be counted as clipped
  // below.
  std::vector<int> mix(frames * 2, 0);
  for (auto& p : playing_) {
    for (std::size_t f = 0; f < frames && p.sound; ++f) {
      if (p.at >= p.sound->frames()) {
        if (!p.loop) break;
        p.at = 0;
      }
      // Advanced once a frame, so both sides get the same gain.
      const double duck = p.duck.next();
      for (int c = 0; c < 2; ++c) {
        int s = p.sound->samples[2 * p.at + c];
        if (duck != 1) s = static_cast<int>(std::lround(s * duck));
        const int v = s * p.volume / kMaxVolume;
        mix[2 * f + c] += v;
        p.heard.sum_squares += (v / 32768.0) * (v / 32768.0);
        p.heard.block_squares += (v / 32768.0) * (v / 32768.0);
      }
      ++p.at;
      // A block is 4410 frames, or 8820 samples over both sides, and may span several render()
      // calls.
      if (++p.heard.frames % (kRate / 10) == 0) {
        p.heard.loudest_block =
            std::max(p.heard.loudest_block, p.heard.block_squares / (kRate / 5));
        p.heard.block_squares = 0;
      }
    }
  }
  std::erase_if(playing_, [&](const Playing& p) {
    if (p.loop || p.at < p.sound->frames()) return false;
    done_.push_back(p.heard);
    return true;
  });
  for (std::size_t i = 0; i < mix.size(); ++i) {
    clipped_ += mix[i] < -32768 || mix[i] > 32767;
    out[first + i] = static_cast<std::int16_t>(std::clamp(mix[i], -32768, 32767));
  }
  if (choice_.rules) limiter_.process(out.data() + first, frames);
  now_ += frames;
}

// Instances still sounding are closed here, and playing_ is cleared so that a second call does not
// add them again.
std::vector<DeviceModel::Heard> DeviceModel::finish() {
  for (auto& p : playing_) done_.push_back(p.heard);
  // A sound shorter than 100 ms is its own loudest part.
  for (auto& h : done_) {
    if (h.loudest_block == 0 && h.frames > 0)
      h.loudest_block = h.sum_squares / (2.0 * static_cast<double>(h.frames));
  }
  playing_.clear();
  return done_;
}

}  // namespace mixdown
