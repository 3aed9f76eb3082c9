/*
 * Processes audio buffers in place and measures them. Echo and reverb are built on one ring
 * buffer, DelayLine, and both go through run, which plays the frames once or twice. Their state
 * lives in the calling function, so nothing carries over between calls. Because remove_dc can
 * shift the peak, normalize_peak has to come after it if its target is to hold.
 */
#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

template <typename Step>
void run(Buffer& stereo, Edge edge, Step&& step) {
  const std::size_t n = stereo.frames();
  // The warm-up lap hands step copies, so the buffer stays unprocessed while the state step
  // captured by reference fills up. Passing the samples themselves would apply the effect twice.
  if (edge == Edge::kLoop) {
    for (std::size_t f = 0; f < n; ++f) {
      float l = stereo.at(f, 0);
      float r = stereo.at(f, 1);
      step(l, r);
    }
  }
  for (std::size_t f = 0; f < n; ++f) step(stereo.at(f, 0), stereo.at(f, 1));
}

class DelayLine {
 public:
  // At least one slot, since read and write index data_ even for a delay of zero frames.
  explicit DelayLine(std::size_t length) : data_(std::max<std::size_t>(length, 1)) {}
  // pos_ marks the oldest sample; callers read before they write, because write replaces it and
  // moves on.
  float read() const { return data_[pos_]; }
  void write(float x) {
    data_[pos_] = x;
    if (++pos_ == data_.size()) pos_ = 0;
  }

 private:
  std::vector<float> data_;
  std::size_t pos_ = 0;
};

// Freeverb-style comb with a damped feedback path.
class Comb {
 public:
  Comb(std::size_t length, float feedback, float damp)
      : line_(length), feedback_(feedback), damp_(damp) {}
  float process(float x) {
    const float y = line_.read();
    // Lowpass inside the loop: with damp 0.3, store_ takes 0.7 of the output and keeps 0.3 of
    // itself, so treble dies sooner than bass. The tail decays because feedback_ is below 1.
    store_ = y * (1.0f - damp_) + store_ * damp_;
    line_.write(x + store_ * feedback_);
    return y;
  }

 private:
  DelayLine line_;
  float feedback_;
  float damp_;
  float store_ = 0.0f;
};

class Allpass {
 public:
  explicit Allpass(std::size_t length) : line_(length) {}
  float process(float x) {
    const float y = line_.read();
    line_.write(x + y * 0.5f);
    return y - x;
  }

 private:
  DelayLine line_;
};

// A small, warm room: short enough that a loop's tail is gone long before it wraps twice.
class Room {
 public:
  explicit Room(std::size_t spread)
      : combs_{Comb(1116 + spread, 0.8f, 0.3f), Comb(1188 + spread, 0.8f, 0.3f),
               Comb(1277 + spread, 0.8f, 0.3f), Comb(1356 + spread, 0.8f, 0.3f)},
        allpasses_{Allpass(556 + spread), Allpass(441 + spread)} {}

  float process(float x) {
    float y = 0.0f;
    // The combs share one input and build the tail; the allpasses then smear their sum one after
    // the other.
    for (Comb& c : combs_) y += c.process(x);
    for (Allpass& a : allpasses_) y = a.process(y);
    return y * 0.25f;
  }

 private:
  std::array<Comb, 4> combs_;
  std::array<Allpass, 2> allpasses_;
};

}  // namespace

void apply_echo(Buffer& stereo, double delay_seconds, double feedback, double dry, double wet,
                Edge edge) {
  DelayLine left(seconds_to_frames(delay_seconds));
  DelayLine right(seconds_to_frames(delay_seconds));
  const auto fb = static_cast<float>(feedback);
  const auto d = static_cast<float>(dry);
  const auto w = static_cast<float>(wet);
  // Ping-pong: each repeat crosses sides, which keeps the echo out of the melody's way.
  run(stereo, edge, [&](float& l, float& r) {
    const float dl = left.read();
    const float dr = right.read();
    // Both lines are read before either is written. Input enters on the left only, so before the
    // wet gain, with feedback 0.5, an impulse returns as 1 left, 0.5 right, then 0.25 left.
    left.write(0.5f * (l + r) + dr * fb);
    right.write(dl * fb);
    l = d * l + w * dl;
    r = d * r + w * dr;
  });
}

void apply_reverb(Buffer& stereo, double mix, Edge edge) {
  Room left(0);
  // Longer delays on the right make the two tails differ although both rooms get the same input.
  Room right(23);
  const auto wet = static_cast<float>(mix);
  run(stereo, edge, [&](float& l, float& r) {
    const float in = 0.5f * (l + r);
    l += wet * left.process(in);
    r += wet * right.process(in);
  });
}

float peak(const Buffer& buffer) {
  float p = 0.0f;
  for (float s : buffer.samples) p = std::max(p, std::fabs(s));
  return p;
}

void remove_dc(Buffer& buffer) {
  const std::size_t n = buffer.frames();
  if (n == 0) return;
  for (int c = 0; c < buffer.channels; ++c) {
    double sum = 0.0;
    for (std::size_t f = 0; f < n; ++f) sum += buffer.at(f, c);
    const auto mean = static_cast<float>(sum / static_cast<double>(n));
    for (std::size_t f = 0; f < n; ++f) buffer.at(f, c) -= mean;
  }
}

void normalize_peak(Buffer& buffer, double target) {
  const float p = peak(buffer);
  // Silence has nothing to scale and would divide by zero.
  if (p <= 0.0f) return;
  const auto gain = static_cast<float>(target / p);
  for (float& s : buffer.samples) s *= gain;
}

void fade_in(Buffer& buffer, double seconds) {
  const std::size_t n = std::min(seconds_to_frames(seconds), buffer.frames());
  for (std::size_t f = 0; f < n; ++f) {
    const auto g = static_cast<float>(static_cast<double>(f) / static_cast<double>(n));
    for (int c = 0; c < buffer.channels; ++c) buffer.at(f, c) *= g;
  }
}

void fade_out(Buffer& buffer, double seconds) {
  const std::size_t total = buffer.frames();
  const std::size_t n = std::min(seconds_to_frames(seconds), total);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i + 1) / static_cast<double>(n);
    // Squared ramp that ends on exactly zero: for n = 4 the gains are 0.5625, 0.25, 0.0625 and 0.
    const auto g = static_cast<float>((1.0 - x) * (1.0 - x));
    for (int c = 0; c < buffer.channels; ++c) buffer.at(total - n + i, c) *= g;
  }
}

float seam_jump(const Buffer& buffer) {
  const std::size_t n = buffer.frames();
  float jump = 0.0f;
  // With no frames, n - 1 would wrap to a huge index.
  if (n < 2) return jump;
  for (int c = 0; c < buffer.channels; ++c) {
    jump = std::max(jump, std::fabs(buffer.at(0, c) - buffer.at(n - 1, c)));
  }
  return jump;
}

float largest_step(const Buffer& buffer) {
  float step = 0.0f;
  for (std::size_t f = 1; f < buffer.frames(); ++f) {
    for (int c = 0; c < buffer.channels; ++c) {
      step = std::max(step, std::fabs(buffer.at(f, c) - buffer.at(f - 1, c)));
    }
  }
  return step;
}

}  // namespace soundgen
