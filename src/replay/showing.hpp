#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/world.hpp"
#include "platform/platform.hpp"
#include "replay/player.hpp"
#include "replay/replay.hpp"

namespace replay {

// A replay file read whole, or why not: Unreadable (2) for a file that cannot be read,
// NotValid (1) for one that is no replay (too long, malformed).
struct LoadedReplay {
  std::optional<Replay> replay;
  int status = 0;  // 0 read, 1 no replay, 2 unreadable
  std::string reason;
};
LoadedReplay load_replay_file(const std::filesystem::path& file);

// A world showing a replay: the game as it plays (its dressers too) on the caller's audio,
// device and log, nothing saved and no services (the day shown is not the player's own), put on
// the replay's start; its player steps it.
class Showing {
 public:
  Showing(Replay replay, platform::Audio* audio, platform::Device* device, platform::Log* log);
  engine::World& world() { return *world_; }
  Player& player() { return player_; }
  const Replay& replay() const { return replay_; }

 private:
  Replay replay_;
  std::unique_ptr<engine::World> world_;
  Player player_;
};

// A world booted on the headless platform's game: what a re-run starts from (no dressers
// unless asked for, nothing saved, no services).
std::unique_ptr<engine::World> booted_world(platform::Platform platform, bool dressed);

}  // namespace replay
