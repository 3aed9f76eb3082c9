#pragma once

#include "engine/sprite_font.hpp"
#include "engine/world.hpp"

namespace core {

// Builds the two sprite fonts from their glyph strips (characters from the space on).
engine::SpriteFont make_font(const engine::World& world, int which);

}  // namespace core
