#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/random.hpp"

namespace replay {

// A day's own chance: the world generator's whole state (xoshiro256**) as the floor starts,
// before any of its objects draws. As text: 64 hexadecimal digits, the four words in order, each
// most significant digit first.
using DaySeed = engine::Random::State;

std::string seed_text(const DaySeed& seed);
// Nothing unless the text is exactly 64 hexadecimal digits (either case) and not all zero: an
// all-zero state would draw nothing but zeros.
std::optional<DaySeed> parse_seed(std::string_view text);

}  // namespace replay
