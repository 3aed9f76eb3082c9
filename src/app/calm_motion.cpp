#include "app/calm_motion.hpp"

#include <algorithm>

#include "screens/menu_title.hpp"
#include "screens/names.hpp"

namespace app {

void calm_motion(engine::DrawList& list, const engine::World& world) {
  std::erase_if(list.particles, [](const engine::ParticleDraw& p) { return p.age > kCalmLife; });
  for (auto& p : list.particles) {
    p.x = p.from_x + (p.x - p.from_x) * kCalmTravel;
    p.y = p.from_y + (p.y - p.from_y) * kCalmTravel;
    p.alpha *= 1 - p.age / kCalmLife;
  }
  const auto* title = world.first_as<screens::Title>(screens::kTitle);
  if (!title || !title->breathing()) return;
  for (auto& d : list.sprites) {
    if (d.sprite == title->sprite && d.x == title->x && d.y == title->y) {
      d.xscale = 1;
      d.yscale = 1;
    }
  }
}

}  // namespace app
