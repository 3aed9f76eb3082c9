#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio_buffer.h"

namespace soundgen {

// 16-bit PCM RIFF/WAVE at kSampleRate; samples outside [-1, 1] are clamped.
std::vector<std::uint8_t> encode_wav(const Buffer& buffer);

struct DecodedWav {
  int sample_rate = 0;
  Buffer buffer;
};

// Reads 16-bit PCM. Tolerates streamed headers whose sizes are placeholders.
std::optional<DecodedWav> decode_wav(std::span<const std::uint8_t> bytes, std::string& error);

bool write_file(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace soundgen
