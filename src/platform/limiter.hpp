#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

// Keeps the whole mix under its ceiling, gently: it looks a little ahead, so the gain is already
// down when a loud moment comes (no clipped edge, no click), and lets go slowly afterwards.
// Stereo-linked: both sides take the same gain, so nothing moves across the picture.
class Limiter {
 public:
  static constexpr double kCeiling = 0.7079;  // -3 dB of full scale: the headroom the mix keeps

  Limiter(int rate, int channels, double ceiling = kCeiling, double lookahead_ms = 3,
          double release_ms = 180);

  // In place, interleaved; the output comes the look-ahead's few frames late.
  void process(std::int16_t* samples, std::size_t frames);
  void process(float* samples, std::size_t frames);  // full scale is 1
  // The gain taken off the last frame, 1 when nothing was.
  double gain() const { return last_gain_; }

 private:
  double next(double wanted);  // the gain for the frame leaving the delay

  int channels_;
  double ceiling_;
  std::size_t lookahead_;
  double release_;
  double released_ = 1;
  // The wanted gains of the frames in the delay, with their positions, as a running minimum.
  std::deque<std::pair<std::size_t, double>> lowest_;
  std::vector<double> held_;  // the last look-ahead's held gains, for their average
  double held_sum_;
  std::vector<float> delay_;  // the last look-ahead's frames
  std::size_t at_ = 0;
  double last_gain_ = 1;
  std::vector<float>
      scratch_;  // 16-bit samples as floats, kept so the device's thread allocates once
};

}  // namespace platform
