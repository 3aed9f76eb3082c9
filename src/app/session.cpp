#include "app/session.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <random>

#include "audio/sounds.hpp"
#include "core/globals.hpp"

namespace app {

Session::Session(const SessionSettings& settings, platform::Audio* audio, platform::Device* device,
                 platform::Log* log)
    : settings_(settings),
      data_(make_game_data()),
      storage_(settings.data_dir, log),
      services_(settings.data_dir / "services.ini", settings.services, log) {
  engine::WorldSetup setup;
  setup.kinds = &data_.kinds;
  setup.sprites = &data_.sprites;
  setup.scenes = &data_.scenes;
  setup.platform = {audio, &storage_, &services_, device, log};
  setup.sound_lengths = audio::sound_lengths_in_steps();
  setup.seed = settings.seed;
  world_ = std::make_unique<engine::World>(std::move(setup));
  install(*world_);
}

void Session::boot() {
  world_->start("room_init");
  if (settings_.day) {
    core::globals(*world_).nivel = *settings_.day;
    world_->start("room_game");
  }
}

std::filesystem::path default_data_dir() {
  if (char* pref = SDL_GetPrefPath("trayrush", "trayrush")) {
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return dir;
  }
  return std::filesystem::current_path() / "trayrush-data";
}

std::uint64_t fresh_seed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace app
