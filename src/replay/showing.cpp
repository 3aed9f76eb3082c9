/*
 * Builds worlds for playing a replay and loads replays from files. booted_world makes a world on
 * the shared game data, cut off from storage and services, and starts it in its first room;
 * Showing puts such a world on the replay's start and pairs it with a player. load_replay_file
 * narrows down step by step, from file type to size to contents, and reports a status with a
 * reason at the first thing that stops it.
 */
#include "replay/showing.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "audio/sounds.hpp"
#include "game/game_data.hpp"
#include "platform/saved_file.hpp"
#include "replay/day_start.hpp"
#include "replay/replay_text.hpp"

namespace replay {

namespace {
const std::unordered_map<std::string, int>& sound_lengths() {
  // Worked out on the first call and shared by the worlds booted after it.
  static const auto lengths = audio::sound_lengths_in_steps();
  return lengths;
}
}  // namespace

std::unique_ptr<engine::World> booted_world(platform::Platform platform, bool dressed) {
  const auto& data = game::shared_game_data();
  engine::WorldSetup setup;
  setup.kinds = &data.kinds;
  setup.sprites = &data.sprites;
  setup.scenes = &data.scenes;
  setup.platform = platform;
  // Cleared whatever the caller passed in, so that a replayed day cannot write to the player's
  // save or reach the services.
  setup.platform.storage = nullptr;
  setup.platform.services = nullptr;
  setup.sound_lengths = sound_lengths();
  auto world = std::make_unique<engine::World>(std::move(setup));
  if (dressed) {
    game::install(*world);
  } else {
    game::install_record(*world);
  }
  // The install has to come first, so that the first room already starts with it in place.
  world->start("room_init");
  return world;
}

LoadedReplay load_replay_file(const std::filesystem::path& file) {
  LoadedReplay out;
  // Unreadable until shown otherwise: the early returns need only fill in the reason, and the
  // later ones set 1 or 0.
  out.status = 2;
  const std::string name = file.string();
  // Only a regular file is read: a pipe or a device might never end.
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    out.reason = "cannot read " + name + ": " + std::strerror(errno);
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.reason = "cannot read " + name + ": not a regular file";
    return out;
  }
  // Judged from the size on disk, before any of the file is read into memory.
  if (static_cast<std::uintmax_t>(info.st_size) > kLongestReplay) {
    out.status = 1;
    out.reason = "longer than " + std::to_string(kLongestReplay) + " bytes: no day is";
    return out;
  }
  // Opened without blocking and checked again once open: a name swapped for a pipe since the
  // look above cannot hold the verifier.
  const auto read = platform::read_saved_file(file);
  if (read.state != platform::SavedFileText::State::Read) {
    out.reason = "cannot read " + name + ": " + (read.problem.empty() ? "gone" : read.problem);
    return out;
  }
  // The file may have grown since its size was taken, so the text actually read is measured too.
  if (read.text.size() > kLongestReplay) {
    out.status = 1;
    out.reason = "longer than " + std::to_string(kLongestReplay) + " bytes: no day is";
    return out;
  }
  const std::string& text = read.text;
  auto parsed = parse_replay(text);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    out.status = 1;
    out.reason = std::move(error->reason);
    return out;
  }
  out.status = 0;
  out.replay = std::move(std::get<Replay>(parsed));
  return out;
}

// The world and the player are built from the members, not from the parameter, which has been
// moved from. This relies on the class declaring replay_, world_ and player_ in that order.
Showing::Showing(Replay replay, platform::Audio* audio, platform::Device* device,
                 platform::Log* log)
    : replay_(std::move(replay)),
      world_(booted_world({audio, nullptr, nullptr, device, log}, true)),
      player_(*world_, replay_) {
  start_day(*world_, start_of(replay_));
}

}  // namespace replay
