#pragma once

#include <filesystem>
#include <vector>

#include "app/paint/graphics.hpp"
#include "engine/scene_geometry.hpp"
#include "platform/log.hpp"

namespace app {

// The scene every picture of the game is laid out in.
using engine::kSceneHeight;
using engine::kSceneWidth;

inline constexpr const char* kWindowTitle = "Tray Rush";

// Where the windowed front ends look for the art, lettering and sounds: beside the program
// (a build run in place), then the install prefix relative to the program, then the one the
// game was built for. A front end with one fixed data folder passes just that one.
std::vector<std::filesystem::path> data_roots();

// The first folder of `roots` holding each kind of data; what is missing is logged with every
// folder tried, and the game goes on without it.
paint::GraphicsPaths graphics_paths(const std::vector<std::filesystem::path>& roots,
                                    platform::Log& log);
std::filesystem::path sound_dir(const std::vector<std::filesystem::path>& roots,
                                platform::Log& log);

}  // namespace app
