/*
 * Turns a seed into a repeatable sequence. reseed spreads the seed over the four state words, next
 * advances them, and unit and irandom build on next, so the same seed and the same order of calls
 * give the same values.
 */
#include "engine/random.hpp"

namespace engine {

namespace {
// k must be 1 to 63: a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  // splitmix advances the local seed each time, so the words differ.
  for (auto& word : s_) word = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::unit() {
  // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::irandom(int lo, int hi) {
  // An empty range gives lo and takes no draw.
  if (hi < lo) return lo;
  // For 24 to 40 the span is 17; a unit of 0.5 gives 8.5, cut to 8, so 32.
  const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(static_cast<std::uint64_t>(unit() * static_cast<double>(span)));
}

}  // namespace engine
