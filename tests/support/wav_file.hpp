// A 16-bit PCM WAV file of the given samples, interleaved when there are several channels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace testing_support {

// Samples count single values, not frames: 100 stereo frames are 200 samples, or 400 bytes.
inline void write_wav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      std::uint16_t channels, std::uint32_t rate) {
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the host's own byte order, which matches WAV's on a little-endian machine.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto frame_bytes = static_cast<std::uint16_t>(channels * 2);
  out.write("RIFF", 4);
  // RIFF's size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(channels);
  u32(rate);
  u32(rate * frame_bytes);
  u16(frame_bytes);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace testing_support
