#include "engine/curve_tables.hpp"

namespace engine {

CurveTables::Id CurveTables::find(Ease curve, int steps) {
  if (steps <= 0 || steps > kLongest) return kNone;
  const auto key = (static_cast<std::uint32_t>(steps) << 8) | static_cast<std::uint32_t>(curve);
  if (const auto it = ids_.find(key); it != ids_.end()) return it->second;
  if (tables_.size() >= kNone) return kNone;
  auto values = std::make_unique<double[]>(static_cast<size_t>(steps) + 1);
  // The same division and call a tween made at each step before, so the values are the same.
  for (int k = 0; k <= steps; ++k) {
    values[static_cast<size_t>(k)] = ease(curve, static_cast<double>(k) / steps);
  }
  const auto id = static_cast<Id>(tables_.size());
  tables_.push_back(std::move(values));
  ids_.emplace(key, id);
  return id;
}

}  // namespace engine
