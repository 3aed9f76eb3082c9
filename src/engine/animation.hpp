#pragma once

#include <utility>
#include <vector>

namespace engine {

// A looping list of moments, each setting the object's frame.
struct Timeline {
  struct Moment {
    int step;
    int frame;
  };
  std::vector<Moment> moments;
  int length = 1;
};

// A polyline in scene coordinates that an object can travel along at a speed.
struct Path {
  std::vector<std::pair<double, double>> points;
  double length() const;
  std::pair<double, double> point_at(double distance) const;
};

}  // namespace engine
