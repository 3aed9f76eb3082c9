#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/world.hpp"
#include "replay/replay.hpp"

namespace replay {

// Where a day's seed comes from when the game does not draw it itself: the server's ticket.
struct TicketSeed {
  DaySeed seed;
  std::string ticket;
};
// Asked as each day's floor starts, with the day's number; nothing plays the day on the game's
// own chance, and so does an all-zero seed, which would draw nothing but zeros.
using SeedSource = std::function<std::optional<TicketSeed>(int day)>;

// How a floor began, as a replay needs it to begin the same.
struct DayStart {
  int day = 1;
  DaySeed seed{};
  std::uint64_t first_object = 1;
  bool sound_on = true;
  std::optional<OpenScreen> screen;
  std::string ticket;
};

// Reads how the floor starting now begins (in a scene watcher's entering: the world's state
// before the floor's objects exist).
DayStart read_day_start(engine::World& world);

// The start a replay holds.
DayStart start_of(const Replay& replay);

// Puts a world that has just booted onto the start of a replayed day: its day and sound switch
// now, its seed, first object id and open screen as the floor starts (when the watcher sees it),
// then starts the floor. The world must have booted (its record installed, the boot scene run).
void start_day(engine::World& world, const DayStart& start);

}  // namespace replay
