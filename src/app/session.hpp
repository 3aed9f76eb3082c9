#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/world.hpp"
#include "game/game_data.hpp"
#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "platform/platform.hpp"
#include "platform/write_through.hpp"

namespace app {

struct SessionSettings {
  std::optional<std::filesystem::path> data_dir;  // none: the game plays without saving
  bool services = true;
  std::uint64_t seed = 1;
  std::optional<int> day;
  // After every save has reached its file (the browser copies it into its own storage then).
  platform::SavedHook after_save;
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

 private:
  SessionSettings settings_;
  game::GameData data_;
  std::optional<platform::IniStorage> storage_;
  platform::LocalServices services_;
  std::optional<platform::WriteThroughStorage> saved_storage_;
  platform::WriteThroughServices saved_services_;
  std::unique_ptr<engine::World> world_;
};

// Where the saved game lives unless --data-dir says otherwise: below XDG_DATA_HOME or HOME, as
// SDL's preference path, but only when that folder already exists (a user's home is never
// created). Nothing when neither names one.
std::optional<std::filesystem::path> user_data_dir(const char* xdg_data_home, const char* home);
std::optional<std::filesystem::path> default_data_dir();
std::uint64_t fresh_seed();

}  // namespace app
