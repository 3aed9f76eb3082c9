#pragma once

#include "audio_buffer.h"

namespace soundgen {

// Short interface sounds.
Buffer sfx_click();
Buffer sfx_plop();
Buffer sfx_coin();

// Mechanical things in the restaurant.
Buffer sfx_drink_machine();
Buffer sfx_phone_ring();

// Little tunes that mark moments in a day.
Buffer jingle_shop_open();
Buffer jingle_goal();
Buffer jingle_failed();
Buffer jingle_new_recipe();

// A quiet room, a seamless loop.
Buffer ambience_room();

// Crowd applause; the long one is a seamless loop.
Buffer applause_short();
Buffer applause_long_loop();

}  // namespace soundgen
