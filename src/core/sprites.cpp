/*
 * Builds the sprite catalogue by expanding each SPRITE row of catalogue.def into one add call.
 */
#include "core/sprites.hpp"

namespace core {

engine::SpriteCatalogue make_sprite_catalogue() {
  engine::SpriteCatalogue catalogue;
#define SPRITE(name, frames, width, height, origin_x, origin_y) \
  catalogue.add({#name, frames, width, height, origin_x, origin_y});
#include "catalogue.def"
#undef SPRITE
  return catalogue;
}

}  // namespace core
