#pragma once

#include <string_view>

#include "engine/kind_name.hpp"

namespace audio {

// The sound board's kind, which the scenes place and the floor wakes.
inline constexpr engine::KindName kBoardKind = "sound";

// The floor's score label, named here because the board pulses it when a coin lands; the floor
// registers it under this name.
inline constexpr engine::KindName kScoreLabel = "label_score";

}  // namespace audio
