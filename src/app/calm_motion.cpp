/*
 * Edits a frame's draw list in place: old particles are dropped, the rest pulled in and faded,
 * then breathing pictures reset to scale 1.
 */
#include "app/calm_motion.hpp"

#include <algorithm>

#include "screens/completed.hpp"
#include "screens/menu_title.hpp"
#include "screens/names.hpp"

namespace app {

namespace {
// A picture that breathes by the rules is drawn at its rest size.
template <class Breather>
void hold_still(engine::DrawList& list, const Breather* picture) {
  if (!picture || !picture->breathing()) return;
  for (auto& d : list.sprites) {
    // Sprite and exact position together pick out the picture's own entry.
    if (d.sprite == picture->sprite && d.x == picture->x && d.y == picture->y) {
      d.xscale = 1;
      d.yscale = 1;
    }
  }
}
}  // namespace

void calm_motion(engine::DrawList& list, const engine::World& world) {
  std::erase_if(list.particles, [](const engine::ParticleDraw& p) { return p.age > kCalmLife; });
  for (auto& p : list.particles) {
    p.x = p.from_x + (p.x - p.from_x) * kCalmTravel;
    p.y = p.from_y + (p.y - p.from_y) * kCalmTravel;
    // The fade reaches zero just where the cut above falls: at age 0.2 half the alpha is left, at
    // 0.4 none.
    p.alpha *= 1 - p.age / kCalmLife;
  }
  hold_still(list, world.first_as<screens::Title>(screens::kTitle));
  hold_still(list, world.first_as<screens::CompletedBanner>(screens::kCompletedBanner));
}

}  // namespace app
