/*
 * Measures a path of straight segments and finds the point at a given distance along it.
 */
#include "engine/animation.hpp"

#include <cmath>

namespace engine {

double Path::length() const {
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    total +=
        std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second);
  }
  return total;
}

std::pair<double, double> Path::point_at(double distance) const {
  if (points.empty()) return {0, 0};
  for (size_t i = 1; i < points.size(); ++i) {
    const auto [x0, y0] = points[i - 1];
    const auto [x1, y1] = points[i];
    const double segment = std::hypot(x1 - x0, y1 - y0);
    // A segment of zero length is passed over, which avoids a division by zero. With segments of 3
    // and 4, a distance of 5 leaves 2 and gives the middle of the second.
    if (distance <= segment && segment > 0) {
      const double f = distance / segment;
      return {x0 + (x1 - x0) * f, y0 + (y1 - y0) * f};
    }
    distance -= segment;
  }
  return points.back();
}

}  // namespace engine
