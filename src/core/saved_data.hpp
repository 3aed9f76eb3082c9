#pragma once

#include "engine/world.hpp"

namespace core {

// The five values kept between launches, in "velorkan.ini", section "data". Every use is one
// open, read or write, close sequence.
void read_saved_data_at_boot(engine::World& world);
void save_launch_count(engine::World& world);
void save_eula(engine::World& world);
void save_sound_switch(engine::World& world);
void save_progress(engine::World& world);

}  // namespace core
