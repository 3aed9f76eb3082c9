/*
 * Adds the open overlay to a draw list: its board first, then its pictures, so that they lie later
 * in the list, and its labels in a list of their own.
 */
#include "engine/overlay.hpp"

#include "engine/world.hpp"

namespace engine {

void World::draw_overlay(DrawList& out) const {
  if (!overlay_) return;
  const SpriteId sprite = sprites_->find(overlay_->sprite);
  if (sprite != kNoSprite) out.overlay_sprites.push_back({sprite, 0, overlay_->x, overlay_->y});
  for (const auto& p : overlay_->pictures) {
    const SpriteId id = sprites_->find(p.sprite);
    // A picture whose name the catalogue lacks is left out; the others still show.
    if (id == kNoSprite) continue;
    out.overlay_sprites.push_back({id, p.frame, p.x, p.y, p.scale, p.scale, 0, p.alpha, 0xFFFFFF});
  }
  out.overlay_labels = overlay_->labels;
}

}  // namespace engine
