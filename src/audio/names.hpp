#pragma once

#include <string_view>

namespace audio {

// The sound board's kind, which the scenes place and the floor wakes.
inline constexpr std::string_view kBoardKind = "sound";

// The floor's score label, named here because the board pulses it when a coin lands; the floor
// registers it under this name.
inline constexpr std::string_view kScoreLabel = "label_score";

}  // namespace audio
