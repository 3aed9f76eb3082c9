#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The curves a tween can follow; each maps the elapsed fraction 0..1 to the fraction of change.
enum class Ease : std::uint8_t {
  Linear,
  QuadIn,
  QuadOut,
  QuartIn,
  QuartOut,
  QuintOut,
  ExpoIn,
  ExpoOut,
  Pop,  // overshooting ease-out: the elastic ease-out
};

double ease(Ease curve, double t);
std::string_view ease_name(Ease curve);

}  // namespace engine
