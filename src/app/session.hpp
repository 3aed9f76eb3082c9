#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/world.hpp"
#include "game/game_data.hpp"
#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "platform/platform.hpp"
#include "platform/write_through.hpp"
#include "replay/recorder.hpp"
#include "replay/shelf.hpp"

namespace app {

struct SessionSettings {
  std::optional<std::filesystem::path> data_dir;  // none: the game plays without saving
  bool services = true;
  std::uint64_t seed = 1;
  std::optional<int> day;
  // After every save has reached its file (the browser copies it into its own storage then).
  platform::SavedHook after_save;
  // Where each day's seed comes from when not from the game's own chance (a server's ticket).
  replay::SeedSource day_seeds;
  // Each finished day's replay, once kept (the online services post it).
  std::function<void(const replay::Replay&)> day_played;
};

// One run of the game: its data, its saved file and services, and the world, on the audio,
// device and log that the front end brings.
class Session {
 public:
  Session(const SessionSettings& settings, platform::Audio* audio, platform::Device* device,
          platform::Log* log);

  // Runs the boot scene's start-up; with a day given, opens the floor on it at once.
  void boot();
  engine::World& world() { return *world_; }
  const game::GameData& data() const { return data_; }
  // The game paused itself between two steps (a lost window focus): the day's replay needs it.
  void paused_itself() { recorder_->paused_between_steps(); }
  // The kept replays, when there is a data folder.
  const std::optional<replay::Shelf>& shelf() const { return shelf_; }

 private:
  SessionSettings settings_;
  game::GameData data_;
  std::optional<platform::IniStorage> storage_;
  platform::LocalServices services_;
  std::optional<platform::WriteThroughStorage> saved_storage_;
  platform::WriteThroughServices saved_services_;
  std::optional<replay::Shelf> shelf_;
  std::unique_ptr<engine::World> world_;
  // Watches the world, so it goes first.
  std::unique_ptr<replay::Recorder> recorder_;
};

// Where the saved game lives unless --data-dir says otherwise: below XDG_DATA_HOME or HOME, as
// SDL's preference path, but only when that folder already exists (a user's home is never
// created). Nothing when neither names one.
std::optional<std::filesystem::path> user_data_dir(const char* xdg_data_home, const char* home);
std::optional<std::filesystem::path> default_data_dir();
std::uint64_t fresh_seed();

}  // namespace app
