#pragma once

#include <vector>

#include "rng.h"

namespace soundgen {

enum class Drum {
  kKick,
  kSnare,
  kClosedHat,
  kOpenHat,
  kRide,
  kRim,
  kShaker,
  kCongaLow,
  kCongaHigh,
  kCrash,
};

// Mono hit starting from silence; noise comes from rng so hits vary but stay reproducible.
std::vector<float> render_drum(Drum drum, double velocity, Rng& rng);

// Where each piece sits in the stereo field (-1 left .. 1 right).
double drum_pan(Drum drum);

}  // namespace soundgen
