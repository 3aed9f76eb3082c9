#pragma once

#include <filesystem>

#include "platform/sdl/graphics.hpp"

namespace app {

// The scene every picture of the game is laid out in.
inline constexpr int kSceneWidth = 854;
inline constexpr int kSceneHeight = 480;

inline constexpr const char* kWindowTitle = "Tray Rush";

// The art and lettering for the windowed front ends: the build's folders when run in place,
// else the ones installed beside the program.
platform::sdl::GraphicsPaths graphics_paths();
std::filesystem::path sound_dir();

}  // namespace app
