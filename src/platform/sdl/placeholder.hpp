#pragma once

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

// What stands in for a picture that cannot be had: a see-through magenta box, outlined and
// crossed, that nobody can mistake for art.
SurfacePtr make_placeholder(int width, int height, double scale);

}  // namespace platform::sdl
