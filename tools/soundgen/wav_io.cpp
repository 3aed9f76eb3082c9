/*
 * Converts between float sample buffers and 16-bit PCM WAV bytes, and writes bytes to disk.
 * Encoding emits a fixed 44-byte header and then the samples; decoding walks the chunks in order,
 * remembers the format from "fmt " and returns at the first "data" chunk. The small put and get
 * helpers assemble little-endian values byte by byte, so the result does not depend on the host's
 * byte order.
 */
#include "wav_io.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace soundgen {
namespace {

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_u16(out, value & 0xFFFF);
  put_u16(out, value >> 16);
}

void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check; the caller must know that four bytes exist at this offset. Widening before
// the shift keeps a top byte of 0x80 or more out of the sign bit of an int.
std::uint32_t get_u32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t get_u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tag_is(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Scaling by 32767 lets +1.0 fit in 16 bits; -1.0 becomes -32767, so -32768 is never written.
std::int16_t to_pcm16(float x) {
  const float clamped = std::clamp(x, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lrint(clamped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const Buffer& buffer) {
  const auto channels = static_cast<std::uint32_t>(buffer.channels);
  const auto data_bytes = static_cast<std::uint32_t>(buffer.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  // Counts everything after the first 8 bytes: 100 mono samples give 200 data bytes, 236 here and
  // a 244-byte file.
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, channels);
  put_u32(out, kSampleRate);
  put_u32(out, kSampleRate * channels * 2);
  put_u16(out, channels * 2);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (float s : buffer.samples) {
    put_u16(out, static_cast<std::uint16_t>(to_pcm16(s)));
  }
  return out;
}

std::optional<DecodedWav> decode_wav(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || !tag_is(bytes, 0, "RIFF") || !tag_is(bytes, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  int channels = 0;
  int rate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::size_t size = get_u32(bytes, at + 4);
    const std::size_t body = at + 8;
    // A streamed header may claim far more than was sent, so reads are limited to the bytes
    // present.
    const std::size_t available = std::min(size, bytes.size() - body);
    if (tag_is(bytes, at, "fmt ")) {
      if (available < 16) break;
      const int format = get_u16(bytes, body);
      channels = get_u16(bytes, body + 2);
      rate = static_cast<int>(get_u32(bytes, body + 4));
      const int bits = get_u16(bytes, body + 14);
      // A rate too large for int turns negative in the cast above and is rejected here too.
      if (format != 1 || bits != 16 || channels < 1 || rate <= 0) {
        error = "only 16-bit PCM WAV is supported";
        return std::nullopt;
      }
    } else if (tag_is(bytes, at, "data")) {
      // No format seen yet, so the samples cannot be interpreted.
      if (channels == 0) break;
      DecodedWav wav;
      wav.sample_rate = rate;
      wav.buffer.channels = channels;
      const std::size_t frame_bytes = 2 * static_cast<std::size_t>(channels);
      // Dividing first drops a partial last frame: 7 stereo bytes give 7 / 4 * 2 = 2 samples.
      const std::size_t count = available / frame_bytes * static_cast<std::size_t>(channels);
      wav.buffer.samples.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        const auto raw = static_cast<std::int16_t>(get_u16(bytes, body + 2 * i));
        wav.buffer.samples[i] = static_cast<float>(raw) / 32768.0f;
      }
      return wav;
    }
    // The chunk runs past the end, so nothing can follow it.
    if (available < size) break;
    // Chunks are padded to even length: a size of 5 skips 6 bytes.
    at = body + size + (size & 1);
  }
  error = "missing fmt or data chunk";
  return std::nullopt;
}

bool write_file(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) {
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A failed open also leaves the stream in a failed state, so this one check reports both cases.
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace soundgen
