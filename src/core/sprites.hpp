#pragma once

#include "engine/sprite_catalogue.hpp"

namespace core {

// Every sprite the art provides: size, origin and frames.
engine::SpriteCatalogue make_sprite_catalogue();

}  // namespace core
