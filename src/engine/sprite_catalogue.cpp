/*
 * Stores sprite descriptions and finds them by name; an id is the index in sprites_, so entries
 * must never be removed or reordered.
 */
#include "engine/sprite_catalogue.hpp"

namespace engine {

SpriteId SpriteCatalogue::add(SpriteInfo info) {
  const auto id = static_cast<SpriteId>(sprites_.size());
  // Has to come before the move, which may leave info.name empty.
  by_name_.emplace(info.name, id);
  sprites_.push_back(std::move(info));
  return id;
}

SpriteId SpriteCatalogue::find(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? kNoSprite : it->second;
}

}  // namespace engine
