#pragma once

#include "engine/kind_registry.hpp"

namespace restaurant {

// Each area of the floor registers its own kinds.
void register_day_setup_kinds(engine::KindRegistry& kinds);   // init_level and the opening banners
void register_customer_kinds(engine::KindRegistry& kinds);    // customers, bubbles, bars, icons
void register_waitress_kinds(engine::KindRegistry& kinds);    // camarera and the tray displays
void register_station_kinds(engine::KindRegistry& kinds);     // stations, cola, machine, trash
void register_serving_kinds(engine::KindRegistry& kinds);     // money, coins, angry face
void register_day_result_kinds(engine::KindRegistry& kinds);  // clock hand, goal flash, banners
void register_hud_kinds(engine::KindRegistry& kinds);         // labels and floating points
void register_pause_kinds(engine::KindRegistry& kinds);       // pause button and panel, background

}  // namespace restaurant
