#pragma once

#include <string>
#include <unordered_map>

namespace platform {

// The mixer sets each sound's level by its group: the musics stay under everything, the voices
// stand clearly above them, the effects between.
enum class MixGroup { Music, Voice, Effect };

using MixGroups = std::unordered_map<std::string, MixGroup>;

}  // namespace platform
