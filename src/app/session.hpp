#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/player_choices.hpp"
#include "engine/world.hpp"
#include "game/game_data.hpp"
#include "platform/ini_storage.hpp"
#include "platform/local_services.hpp"
#include "platform/platform.hpp"
#include "platform/write_through.hpp"
#include "replay/recorder.hpp"
#include "replay/shelf.hpp"

namespace online {
class OnlineServices;
}

namespace app {

struct SessionSettings {
  std::optional<std::filesystem::path> data_dir;  // none: the game plays without saving
  bool services = true;
  // A server's services (with services on); empty: the local ones only.
  std::string services_url;
  // Under a script: the sign-in and the first tickets come before the first step.
  bool wait_for_services = false;
  std::uint64_t seed = 1;
  std::optional<int> day;
  // After every save has reached its file (the browser copies it into its own storage then).
  platform::SavedHook after_save;
  // Where every save is left to be made again (the browser's, on the files read back).
  platform::PendingSaves* pending = nullptr;
  // Where each day's seed comes from when not from the game's own chance (a server's ticket).
  replay::SeedSource day_seeds;
  // Each finished day's replay, once kept (the online services post it).
  std::function<void(const replay::Replay&)> day_played;
  // Where the player's language comes from; its choices are kept beside the saved game.
  LanguageSources languages;
};

// One run of the game: its data, its saved file and services, and the world, on the audio,
// device and log that the front end brings.
class Session {
 public:
  Session(const SessionSettings& settings, platform::Audio* audio, platform::Device* device,
          platform::Log* log);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the boot scene's start-up; with a day given, opens the floor on it at once.
  void boot();
  engine::World& world() { return *world_; }
  const game::GameData& data() const { return data_; }
  // The game paused itself between two steps (a lost window focus): the day's replay needs it.
  void paused_itself() { recorder_->paused_between_steps(); }
  // Where no step runs for a while (a scripted page waiting for its next line), the services'
  // answers are taken in between frames, which lie between steps too.
  void between_steps();
  // The server's services, when an address is given.
  online::OnlineServices* server() { return server_; }
  // The kept replays, when there is a data folder.
  const std::optional<replay::Shelf>& shelf() const { return shelf_; }
  // The words playing; its revision tells a front end when lettered pictures are out of date.
  const platform::Translator& words() const { return choices_->words(); }
  // The player's presentation as chosen now (settings.ini, the options screen).
  platform::Presentation presentation() const { return choices_->presentation(); }

 private:
  SessionSettings settings_;
  game::GameData data_;
  std::optional<platform::IniStorage> storage_;
  platform::LocalServices services_;
  // A server's services, over the local ones, when an address is given.
  std::unique_ptr<platform::Services> online_;
  online::OnlineServices* server_ = nullptr;
  std::optional<platform::WriteThroughStorage> saved_storage_;
  platform::WriteThroughServices saved_services_;
  std::optional<replay::Shelf> shelf_;
  std::unique_ptr<PlayerChoices> choices_;
  std::unique_ptr<engine::World> world_;
  // Watches the world, so it goes first.
  std::unique_ptr<replay::Recorder> recorder_;
  // Hands the online services' answers to the game between two steps.
  std::unique_ptr<engine::WorldWatcher> intake_;
};

// Where the saved game lives unless --data-dir says otherwise: below XDG_DATA_HOME or HOME, as
// SDL's preference path, but only when that folder already exists (a user's home is never
// created). Nothing when neither names one.
std::optional<std::filesystem::path> user_data_dir(const char* xdg_data_home, const char* home);
std::optional<std::filesystem::path> default_data_dir();
std::uint64_t fresh_seed();

// The folders the game's data may be in, for a front end that needs no window: beside the
// program, then where it is installed.
std::vector<std::filesystem::path> program_data_roots();

}  // namespace app
