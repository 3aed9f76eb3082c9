#include "platform/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Limiter::Limiter(int rate, int channels, double ceiling, double lookahead_ms, double release_ms)
    : channels_(std::max(1, channels)),
      ceiling_(ceiling),
      lookahead_(std::max<std::size_t>(1, static_cast<std::size_t>(rate * lookahead_ms / 1000))),
      release_(1 - std::exp(-1.0 / (rate * release_ms / 1000))),
      held_(lookahead_, 1.0),
      held_sum_(static_cast<double>(lookahead_)),
      delay_(lookahead_ * static_cast<std::size_t>(channels_), 0.0f) {}

double Limiter::next(double wanted) {
  // Down at once, back up slowly.
  released_ = std::min(wanted, released_ + (1 - released_) * release_);
  while (!lowest_.empty() && lowest_.back().second >= released_) lowest_.pop_back();
  lowest_.emplace_back(at_, released_);
  while (lowest_.front().first + lookahead_ < at_) lowest_.pop_front();
  // Held over the look-ahead and one frame more, then averaged over the look-ahead: the gain
  // glides down across the frames before a peak and is at most what the peak wants when it
  // leaves the delay, the look-ahead's frames later.
  const double held = lowest_.front().second;
  const std::size_t slot = at_ % lookahead_;
  held_sum_ += held - held_[slot];
  held_[slot] = held;
  ++at_;
  return held_sum_ / static_cast<double>(lookahead_);
}

void Limiter::process(float* samples, std::size_t frames) {
  const auto n = static_cast<std::size_t>(channels_);
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * n;
    double peak = 0;
    for (std::size_t c = 0; c < n; ++c) peak = std::max(peak, std::fabs(double{frame[c]}));
    const double gain = next(peak > ceiling_ ? ceiling_ / peak : 1.0);
    float* late = delay_.data() + (at_ % lookahead_) * n;
    for (std::size_t c = 0; c < n; ++c) {
      const float in = frame[c];
      // The running sum's rounding must never let a sample past the ceiling.
      const double out = std::clamp(late[c] * gain, -ceiling_, ceiling_);
      frame[c] = static_cast<float>(out);
      late[c] = in;
    }
    last_gain_ = gain;
  }
}

void Limiter::process(std::int16_t* samples, std::size_t frames) {
  std::vector<float>& f = scratch_;
  f.resize(frames * static_cast<std::size_t>(channels_));
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<float>(samples[i] / 32768.0);
  process(f.data(), frames);
  for (std::size_t i = 0; i < f.size(); ++i)
    samples[i] =
        static_cast<std::int16_t>(std::lround(std::clamp(f[i] * 32768.0, -32768.0, 32767.0)));
}

}  // namespace platform
