#include "engine/tween.hpp"

namespace engine {

namespace {
double at(double from, double to, int done, int steps, Ease curve) {
  if (done >= steps) return to;  // the last step lands exactly on the end value
  if (done <= 0) return from;
  return from + (to - from) * ease(curve, static_cast<double>(done) / steps);
}
}  // namespace

double Tween::value_a() const {
  return at(from_a, to_a, done, steps, curve);
}
double Tween::value_b() const {
  return at(from_b, to_b, done, steps, curve);
}
void Tween::values(double& a, double& b) const {
  if (done >= steps) {
    a = to_a;
    b = to_b;
  } else if (done <= 0) {
    a = from_a;
    b = from_b;
  } else {
    const double e = ease(curve, static_cast<double>(done) / steps);
    a = from_a + (to_a - from_a) * e;
    b = from_b + (to_b - from_b) * e;
  }
}

}  // namespace engine
