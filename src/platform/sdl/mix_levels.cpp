/*
 * Works out how far a 16-bit sound must be turned down to sit at its group's level. LevelMeter is
 * told the sample count first, since that sets its window, then takes the samples in pieces and
 * keeps the peak and the loudest window; gain turns the two into a factor. level_gain feeds it
 * from memory, wav_level_gain block by block from a file.
 */
#include "platform/sdl/mix_levels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

namespace platform::sdl {

GroupLevel group_level(MixGroup group) {
  switch (group) {
    case MixGroup::Music:
      return {-14, 0.46};
    case MixGroup::Voice:
      return {-11, 0.52};
    case MixGroup::Effect:
      return {-17, 0.30};
    case MixGroup::Ambience:
      return {-26, 0.12};
  }
  return {-17, 0.30};
}

LevelMeter::LevelMeter(std::size_t count, int channels, int rate) {
  if (count == 0 || channels <= 0 || rate <= 0) return;
  valid_ = true;
  // Loudness of the loudest 100 ms (or of the whole of a shorter sound), in half-window hops.
  window_ = std::min(count, static_cast<std::size_t>(rate / 10 * channels));
  // At 44100 Hz stereo the window is 8820 samples and the hop 4410. A window of one sample would
  // give a hop of 0, and the remainder in add would divide by it.
  hop_ = std::max<std::size_t>(1, window_ / 2);
  recent_.assign(window_, 0);
}

void LevelMeter::add(const std::int16_t* samples, std::size_t n) {
  if (!valid_) return;
  for (std::size_t k = 0; k < n; ++k) {
    const std::int16_t s = samples[k];
    peak_ = std::max(peak_, std::fabs(s / 32768.0));
    // Overwrites the oldest sample once the ring is full. The position lives in seen_, so the size
    // of the pieces does not change the result.
    recent_[seen_ % window_] = s;
    ++seen_;
    // A window that has just filled and starts on a hop: summed in order, oldest first.
    if (seen_ < window_ || (seen_ - window_) % hop_ != 0) continue;
    double sum = 0;
    for (std::size_t i = seen_ - window_; i < seen_; ++i) {
      const double v = recent_[i % window_] / 32768.0;
      sum += v * v;
    }
    loudest_ = std::max(loudest_, std::sqrt(sum / static_cast<double>(window_)));
  }
}

// Takes the smaller of two factors and never goes above 1, so quiet sounds are not boosted. For
// Music, a loudest window of 0.4 gives 0.2 / 0.4 = 0.5, but a peak of 1.0 allows only 0.46, which
// wins. Silence and an invalid meter give 1.
double LevelMeter::gain(GroupLevel aim) const {
  if (!valid_ || peak_ <= 0) return 1;
  const double by_loudness = loudest_ > 0 ? std::pow(10.0, aim.loud_db / 20) / loudest_ : 1;
  return std::clamp(std::min(by_loudness, aim.peak / peak_), 0.0, 1.0);
}

double level_gain(const std::int16_t* samples, std::size_t count, int channels, int rate,
                  MixGroup group) {
  if (!samples) return 1;
  LevelMeter meter(count, channels, rate);
  meter.add(samples, count);
  return meter.gain(group);
}

std::optional<double> wav_level_gain(const std::filesystem::path& file, MixGroup group) {
  return wav_level_gain(file, group_level(group));
}

std::optional<double> wav_level_gain(const std::filesystem::path& file, GroupLevel aim) {
  std::ifstream in(file, std::ios::binary);
  // Each byte goes through unsigned char first: where char is signed, a byte of 0x80 or more would
  // otherwise spread its sign over the higher bits.
  const auto u32 = [](const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
  };
  const auto u16 = [](const char* p) {
    return static_cast<unsigned>(static_cast<unsigned char>(p[0])) |
           static_cast<unsigned>(static_cast<unsigned char>(p[1])) << 8;
  };
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  int channels = 0, rate = 0;
  for (char head[8]; in.read(head, sizeof head);) {
    const std::uint32_t size = u32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      char fmt[16];
      if (size < sizeof fmt || !in.read(fmt, sizeof fmt)) return std::nullopt;
      if (u16(fmt) != 1 || u16(fmt + 14) != 16) return std::nullopt;  // 16-bit PCM only
      channels = static_cast<int>(u16(fmt + 2));
      rate = static_cast<int>(u32(fmt + 4));
      // Skips what a longer fmt chunk holds beyond the 16 bytes read, plus the pad byte after an
      // odd size: a size of 18 skips 2.
      in.seekg(size - sizeof fmt + (size & 1), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The format must be known before the samples, so a data chunk ahead of fmt is refused.
      if (channels <= 0 || rate <= 0) return std::nullopt;
      LevelMeter meter(size / 2, channels, rate);
      std::array<char, 32768> bytes;
      std::array<std::int16_t, bytes.size() / 2> block;
      for (std::uint32_t left = size / 2; left > 0;) {
        const auto n = std::min<std::size_t>(left, block.size());
        // A file shorter than its header says gives nothing, not a gain measured on part of the
        // sound.
        if (!in.read(bytes.data(), static_cast<std::streamsize>(n * 2))) return std::nullopt;
        for (std::size_t i = 0; i < n; ++i)
          block[i] = static_cast<std::int16_t>(u16(bytes.data() + 2 * i));  // little-endian
        meter.add(block.data(), n);
        left -= static_cast<std::uint32_t>(n);
      }
      return meter.gain(aim);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace platform::sdl
