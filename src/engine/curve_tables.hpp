#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ease.hpp"

namespace engine {

// A curve's values at k/n for k = 0..n, worked out once for each curve and length a tween uses,
// so that a running tween reads its fraction of change instead of working the curve out every
// step (the overshooting curve takes a power and a sine). The values are the curve's own, bit for
// bit.
class CurveTables {
 public:
  using Id = std::uint16_t;
  static constexpr Id kNone = 0xFFFF;
  // Longer tweens work their curve out each step: a table's memory grows with its length.
  static constexpr int kLongest = 4096;

  // The table of a curve over `steps` steps, made on first use; kNone when too long to keep.
  Id find(Ease curve, int steps);
  // ease(curve, k / steps) at k.
  double at(Id table, int k) const { return tables_[table][static_cast<size_t>(k)]; }

 private:
  std::unordered_map<std::uint32_t, Id> ids_;  // by curve and length
  std::vector<std::unique_ptr<double[]>> tables_;
};

}  // namespace engine
