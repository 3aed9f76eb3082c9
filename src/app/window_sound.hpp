#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio.hpp"
#include "platform/log.hpp"
#include "platform/mix_group.hpp"

namespace app {

// The sound device if there is one, else a silent stand-in, after one line saying why. Linked in
// (sound/linked.cpp) or, in the native window module, from the sound module beside it
// (sound/from_module.cpp), so that SDL_mixer's libraries load only once the window shows.
std::unique_ptr<platform::Audio> open_sound(const std::filesystem::path& sound_dir,
                                            platform::Log& log, platform::MixGroups groups);

}  // namespace app

// The sound module's door, looked up by name: a new device, or a silent stand-in; never null.
extern "C" platform::Audio* trayrush_open_sound(const std::filesystem::path* sound_dir,
                                                platform::Log* log, platform::MixGroups* groups);
