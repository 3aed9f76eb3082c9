/*
 * Hands the world its seven floor dressers in one fixed order; the guide alone also takes the kind
 * registry, to look up kinds by name.
 */
#include "restaurant/dressing.hpp"

namespace restaurant {

void add_floor_dressers(engine::World& world) {
  const auto& sprites = world.sprites();
  world.add_dresser(make_hud_dressing(sprites));
  world.add_dresser(make_station_dressing(sprites));
  world.add_dresser(make_mood_dressing(sprites));
  world.add_dresser(make_reaction_dressing(sprites));
  world.add_dresser(make_guide_dressing(sprites, world.kinds()));
  world.add_dresser(make_pause_dressing());
  world.add_dresser(make_button_dressing());
}

}  // namespace restaurant
