/*
 * Writes a seed as hexadecimal digits and reads it back, both taking the words in order and the
 * highest digit first, so a seed that is not all zero survives the round trip.
 */
#include "replay/seed.hpp"

namespace replay {

namespace {
constexpr int kDigitsPerWord = 16;

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string seed_text(const DaySeed& seed) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(seed.size() * kDigitsPerWord);
  for (const std::uint64_t word : seed) {
    for (int shift = 60; shift >= 0; shift -= 4) text.push_back(kDigits[(word >> shift) & 0xF]);
  }
  return text;
}

std::optional<DaySeed> parse_seed(std::string_view text) {
  DaySeed seed{};
  if (text.size() != seed.size() * kDigitsPerWord) return std::nullopt;
  bool any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const int value = digit_value(text[i]);
    if (value < 0) return std::nullopt;
    auto& word = seed[i / kDigitsPerWord];
    // Earlier digits move up four bits: "1a" gives 1, then 16 + 10 = 26. After 16 digits the first
    // sits in the top four bits.
    word = (word << 4) | static_cast<std::uint64_t>(value);
    any = any || value != 0;
  }
  if (!any) return std::nullopt;
  return seed;
}

}  // namespace replay
