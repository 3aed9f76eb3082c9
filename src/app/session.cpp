#include "app/session.hpp"

#include <cstdlib>
#include <random>
#include <system_error>

#include "audio/sounds.hpp"
#include "core/globals.hpp"

#if !defined(__linux__) || defined(__ANDROID__)
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#endif

namespace app {

Session::Session(const SessionSettings& settings, platform::Audio* audio, platform::Device* device,
                 platform::Log* log)
    : settings_(settings),
      data_(game::make_game_data()),
      services_(settings.data_dir
                    ? std::optional<std::filesystem::path>(*settings.data_dir / "services.ini")
                    : std::nullopt,
                settings.services, log),
      saved_services_(services_, settings.after_save) {
  if (settings.data_dir) {
    storage_.emplace(*settings.data_dir, log);
    saved_storage_.emplace(*storage_, settings.after_save);
    shelf_.emplace(*settings.data_dir / "replays", log);
  }
  engine::WorldSetup setup;
  setup.kinds = &data_.kinds;
  setup.sprites = &data_.sprites;
  setup.scenes = &data_.scenes;
  setup.platform = {audio, saved_storage_ ? &*saved_storage_ : nullptr, &saved_services_, device,
                    log};
  setup.sound_lengths = audio::sound_lengths_in_steps();
  setup.seed = settings.seed;
  world_ = std::make_unique<engine::World>(std::move(setup));
  game::install(*world_);
  recorder_ = std::make_unique<replay::Recorder>(
      *world_,
      [this](const replay::Replay& day) {
        // Kept like a save: the browser copies its files on once one has reached its file.
        if (shelf_ && shelf_->keep(day) && settings_.after_save) settings_.after_save();
        if (settings_.day_played) settings_.day_played(day);
      },
      settings.day_seeds);
}

void Session::boot() {
  world_->start("room_init");
  if (settings_.day) {
    core::globals(*world_).nivel = *settings_.day;
    world_->start("room_game");
  }
}

std::optional<std::filesystem::path> user_data_dir(const char* xdg_data_home, const char* home) {
  const auto existing_folder = [](const char* text) {
    if (!text || text[0] != '/') return false;
    std::error_code ec;
    return std::filesystem::is_directory(text, ec);
  };
  if (existing_folder(xdg_data_home))
    return std::filesystem::path(xdg_data_home) / "trayrush/trayrush/";
  if (existing_folder(home)) return std::filesystem::path(home) / ".local/share/trayrush/trayrush/";
  return std::nullopt;
}

std::optional<std::filesystem::path> default_data_dir() {
#if defined(__linux__) && !defined(__ANDROID__)
  // SDL would create a missing home on the way to its folder.
  return user_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#else
  char* pref = SDL_GetPrefPath("trayrush", "trayrush");
  if (!pref) return std::nullopt;
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return dir;
#endif
}

std::uint64_t fresh_seed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace app
