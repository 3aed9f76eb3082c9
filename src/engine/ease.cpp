#include "engine/ease.hpp"

#include <tweeny/easing.h>

#include <cmath>

namespace engine {

double ease(Ease curve, double t) {
  // The polynomial and exponential curves are written out in double precision so that a tween's
  // value after k of n steps is exactly start + (end - start) * ease(k / n).
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return 1 - (1 - t) * (1 - t);
    case Ease::QuartIn:
      return t * t * t * t;
    case Ease::QuartOut:
      return 1 - std::pow(1 - t, 4);
    case Ease::QuintOut:
      return 1 + std::pow(t - 1, 5);
    case Ease::ExpoIn:
      return std::pow(2.0, 10 * (t - 1));
    case Ease::ExpoOut:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::Pop:
      return tweeny::easing::elasticOut.run(static_cast<float>(t), 0.0, 1.0);
  }
  return t;
}

std::string_view ease_name(Ease curve) {
  switch (curve) {
    case Ease::Linear:
      return "linear";
    case Ease::QuadIn:
      return "quad_in";
    case Ease::QuadOut:
      return "quad_out";
    case Ease::QuartIn:
      return "quart_in";
    case Ease::QuartOut:
      return "quart_out";
    case Ease::QuintOut:
      return "quint_out";
    case Ease::ExpoIn:
      return "expo_in";
    case Ease::ExpoOut:
      return "expo_out";
    case Ease::Pop:
      return "pop";
  }
  return "linear";
}

}  // namespace engine
