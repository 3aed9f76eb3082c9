/*
 * Opens the SDL sound output behind an unmangled C name, passing ownership to the caller as a raw
 * pointer.
 */
#include "app/window_sound.hpp"
#include "platform/sdl/sdl_audio.hpp"

extern "C" platform::Audio* trayrush_open_sound(const std::filesystem::path* sound_dir,
                                                platform::Log* log, platform::MixGroups* groups) {
  return platform::sdl::open_audio(*sound_dir, *log, std::move(*groups)).release();
}
