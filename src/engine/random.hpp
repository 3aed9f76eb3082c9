#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The world's one source of chance. Written out (xoshiro256**) rather than taken from <random>'s
// distributions so that a seed replays identically with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  using State = std::array<std::uint64_t, 4>;

  void reseed(std::uint64_t seed);
  // The generator's whole state: what a day's seed is. An all-zero state would draw only zeros.
  State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  void set_state(const State& state) {
    for (int i = 0; i < 4; ++i) s_[i] = state[static_cast<unsigned>(i)];
  }
  std::uint64_t next();
  // A real drawn uniformly from [0, 1).
  double unit();
  // An integer drawn uniformly from the inclusive range lo..hi.
  int irandom(int lo, int hi);
  // A real drawn uniformly from [lo, hi).
  double real(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint64_t s_[4] = {};
};

}  // namespace engine
