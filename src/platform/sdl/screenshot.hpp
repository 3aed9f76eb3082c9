#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sdl {

// Writes the renderer's current target (width x height pixels) to a PNG file. Returns what went
// wrong, or nothing.
std::optional<std::string> save_png(SDL_Renderer* renderer, int width, int height,
                                    const std::filesystem::path& file);

}  // namespace platform::sdl
