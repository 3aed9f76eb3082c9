#include "engine/tween.hpp"

namespace engine {

double Tween::value_a(const CurveTables& curves) const {
  if (done >= steps) return to_a;  // the last step lands exactly on the end value
  if (done <= 0) return from_a;
  return from_a + (to_a - from_a) * eased(curves);
}

void Tween::values(const CurveTables& curves, double& a, double& b) const {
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

}  // namespace engine
