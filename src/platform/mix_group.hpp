#pragma once

#include <string>
#include <unordered_map>

namespace platform {

// The mixer sets each sound's level by its group: the musics stay under everything, the voices
// stand clearly above them, the effects between; the front end's room tone is under the music.
enum class MixGroup { Music, Voice, Effect, Ambience };

using MixGroups = std::unordered_map<std::string, MixGroup>;

}  // namespace platform
