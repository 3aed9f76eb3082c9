#pragma once

#include <memory>
#include <string_view>

#include "engine/world.hpp"

namespace restaurant {

// The floor's decorations (goal meter and its tick, clock slice, the score over coin sparks, the
// ringing telephone, sold-out badges, the tray and its dishes, the pouring cola, reactions, moods,
// the guide hand, the frozen floor under the pause panel, the floor's buttons left out under a
// cover that takes their taps):
// pictures drawn from the state, never objects, so they change nothing a dump or a tap sees.
void add_floor_dressers(engine::World& world);

std::unique_ptr<engine::Dresser> make_hud_dressing(const engine::SpriteCatalogue& sprites);
std::unique_ptr<engine::Dresser> make_station_dressing(const engine::SpriteCatalogue& sprites);
std::unique_ptr<engine::Dresser> make_reaction_dressing(const engine::SpriteCatalogue& sprites);
std::unique_ptr<engine::Dresser> make_pause_dressing();
std::unique_ptr<engine::Dresser> make_button_dressing();
std::unique_ptr<engine::Dresser> make_mood_dressing(const engine::SpriteCatalogue& sprites);
std::unique_ptr<engine::Dresser> make_guide_dressing(const engine::SpriteCatalogue& sprites,
                                                     const engine::KindRegistry& kinds);

// The object of a kind while it is drawn: alive, active and visible.
inline const engine::Object* drawn(const engine::World& world, engine::KindId kind) {
  const engine::Object* o = world.first(kind);
  return o && o->active() && o->visible ? o : nullptr;
}
inline const engine::Object* drawn(const engine::World& world, engine::KindName kind) {
  return drawn(world, world.kind(kind));
}

inline engine::SpriteDraw picture(engine::SpriteId sprite, double x, double y, int frame = 0,
                                  double alpha = 1, double scale = 1, double angle = 0) {
  return {sprite, frame, x, y, scale, scale, angle, alpha, 0xFFFFFF};
}

}  // namespace restaurant
