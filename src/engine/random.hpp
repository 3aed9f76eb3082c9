#pragma once

#include <cstdint>

namespace engine {

// The world's one source of chance. Written out (xoshiro256**) rather than taken from <random>'s
// distributions so that a seed replays identically with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);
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
