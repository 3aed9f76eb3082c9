#include "platform/sdl/mix_levels.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

GroupLevel group_level(MixGroup group) {
  switch (group) {
    case MixGroup::Music:
      return {-27, 0.15};
    case MixGroup::Voice:
      return {-15, 0.50};
    case MixGroup::Effect:
      return {-18, 0.32};
  }
  return {-18, 0.32};
}

double level_gain(const std::int16_t* samples, std::size_t count, int channels, int rate,
                  MixGroup group) {
  if (!samples || count == 0 || channels <= 0 || rate <= 0) return 1;
  double peak = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i] / 32768.0));
  if (peak <= 0) return 1;
  // Loudness of the loudest 100 ms (or of the whole of a shorter sound), in half-window hops.
  const std::size_t window = std::min(count, static_cast<std::size_t>(rate / 10 * channels));
  const std::size_t hop = std::max<std::size_t>(1, window / 2);
  double loudest = 0;
  for (std::size_t start = 0; start + window <= count; start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) {
      const double s = samples[i] / 32768.0;
      sum += s * s;
    }
    loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
  }
  const GroupLevel aim = group_level(group);
  const double by_loudness = loudest > 0 ? std::pow(10.0, aim.loud_db / 20) / loudest : 1;
  return std::clamp(std::min(by_loudness, aim.peak / peak), 0.0, 1.0);
}

}  // namespace platform::sdl
