#pragma once

#include <cstdint>

#include "engine/curve_tables.hpp"
#include "engine/ease.hpp"

namespace engine {

enum class TweenKind : std::uint8_t { Move, Fade, Scale, Rotate };
constexpr int kTweenKinds = 4;

// One change of a property pair (x and y, or alpha alone) from a start to an end value. The small
// fields first, so that four running ones and a queue of delayed ones stay compact.
struct Tween {
  TweenKind kind = TweenKind::Move;
  Ease curve = Ease::Linear;
  CurveTables::Id table = CurveTables::kNone;  // the curve over `steps`, once it runs
  int steps = 0;
  int done = 0;
  int delay = 0;
  double from_a = 0, from_b = 0;
  double to_a = 0, to_b = 0;

  // Inline: four of them advance for every object at every step.
  double value_a(const CurveTables& curves) const {
    if (done >= steps) return to_a;  // the last step lands exactly on the end value
    if (done <= 0) return from_a;
    return from_a + (to_a - from_a) * eased(curves);
  }
  // Both values of the pair, the curve read once for the two.
  void values(const CurveTables& curves, double& a, double& b) const {
    if (done >= steps) {
      a = to_a;
      b = to_b;
    } else if (done <= 0) {
      a = from_a;
      b = from_b;
    } else {
      const double e = eased(curves);
      a = from_a + (to_a - from_a) * e;
      b = from_b + (to_b - from_b) * e;
    }
  }
  bool finished() const { return done >= steps; }

 private:
  // The curve's fraction of change after `done` of `steps` steps, 0 < done < steps.
  double eased(const CurveTables& curves) const {
    return table != CurveTables::kNone ? curves.at(table, done)
                                       : ease(curve, static_cast<double>(done) / steps);
  }
};

}  // namespace engine
