/*
 * Puts a whole game together: its data, services, storage, player's choices, world, recorder and,
 * if configured, the online services. The constructor wires these in order of need, since the
 * world is handed pointers to the parts made before it. During play, finished days leave through
 * the recorder's callback and online results come in through take_in(). boot() starts the first
 * scene. The free functions at the end find the folders and the random seed that a session can be
 * set up with.
 */
#include "app/session.hpp"

#include <cstdlib>
#include <random>
#include <system_error>

#include "audio/sounds.hpp"
#include "core/constants.hpp"
#include "core/globals.hpp"
#include "platform/data_folders.hpp"
#include "platform/replace_file.hpp"
#include "replay/replay_text.hpp"
#include "replay/seed.hpp"

#include "online/online_services.hpp"
#ifdef __EMSCRIPTEN__
#include "online/fetch_http.hpp"
#else
#include "online/curl_http.hpp"
#endif

#if !defined(__linux__) || defined(__ANDROID__)
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#endif

namespace app {

namespace {

std::unique_ptr<online::OnlineServices> online_services(const SessionSettings& settings,
                                                        platform::Services& local,
                                                        platform::Log* log) {
  // Null means playing with the local services alone; the session tests for it wherever the online
  // ones would be used.
  if (!settings.services || settings.services_url.empty()) return nullptr;
  online::OnlineSettings o;
  o.data_dir = settings.data_dir;
  o.days = core::kDays;
  o.board = TRAYRUSH_LEADERBOARD_ID;
  if (settings.wait_for_services) o.wait_under_script = std::chrono::seconds(10);
  if (settings.pending) {
    // The browser's saved folder: each change to the services' files is made again on what the
    // browser's database holds, then copied out, as the saves are.
    o.kept = [pending = settings.pending,
              saved = settings.after_save](std::function<void()> again) {
      pending->add(std::move(again));
      if (saved) saved();
    };
  }
#ifdef __EMSCRIPTEN__
  return std::make_unique<online::OnlineServices>(o, online::make_fetch_http(settings.services_url),
                                                  local, log);
#else
  return std::make_unique<online::OnlineServices>(o, online::make_curl_http(settings.services_url),
                                                  local, log);
#endif
}

// Lets the online services take in their results as the world steps. It is registered by its own
// address, hence no copying, and it must be destroyed before the world, which its destructor still
// calls.
class Intake final : public engine::WorldWatcher {
 public:
  Intake(engine::World& world, online::OnlineServices& online) : world_(world), online_(online) {
    world_.add_watcher(this);
  }
  ~Intake() override { world_.remove_watcher(this); }
  Intake(const Intake&) = delete;
  Intake& operator=(const Intake&) = delete;
  void stepped(engine::World&) override { online_.take_in(); }

 private:
  engine::World& world_;
  online::OnlineServices& online_;
};

}  // namespace

Session::~Session() = default;

Session::Session(const SessionSettings& settings, platform::Audio* audio, platform::Device* device,
                 platform::Log* log)
    : settings_(settings),
      data_(game::make_game_data()),
      services_(settings.data_dir
                    ? std::optional<std::filesystem::path>(*settings.data_dir / "services.ini")
                    : std::nullopt,
                settings.services, log),
      online_(online_services(settings, services_, log)),
      saved_services_(online_ ? static_cast<platform::Services&>(*online_) : services_,
                      settings.after_save, settings.pending) {
  // Without a data folder nothing is stored: the world gets a null storage pointer and no replay
  // is kept on the shelf.
  if (settings.data_dir) {
    storage_.emplace(*settings.data_dir, log);
    saved_storage_.emplace(*storage_, settings.after_save, settings.pending);
    shelf_.emplace(*settings.data_dir / "replays", log);
  }
  // Made before the world, which is given pointers to both the choices and their words.
  choices_ = std::make_unique<PlayerChoices>(
      settings.languages,
      platform::PresentationFile(settings.data_dir, log, settings.after_save, settings.pending),
      log);
  engine::WorldSetup setup;
  setup.kinds = &data_.kinds;
  setup.sprites = &data_.sprites;
  setup.scenes = &data_.scenes;
  setup.platform = {audio,
                    saved_storage_ ? &*saved_storage_ : nullptr,
                    &saved_services_,
                    device,
                    log,
                    &choices_->words(),
                    choices_.get()};
  setup.sound_lengths = audio::sound_lengths_in_steps();
  setup.seed = settings.seed;
  world_ = std::make_unique<engine::World>(std::move(setup));
  game::install(*world_);
  // Seeds supplied by the settings come first; tickets are asked for only when there are none and
  // the online services exist.
  replay::SeedSource seeds = settings.day_seeds;
  // The downcast holds because online_services() makes no other type, and a null pointer stays
  // null.
  server_ = static_cast<online::OnlineServices*>(online_.get());
  if (server_ && !seeds) {
    seeds = [online = server_](int day) -> std::optional<replay::TicketSeed> {
      const auto ticket = online->take_ticket(day);
      const auto seed = ticket ? replay::parse_seed(ticket->seed) : std::nullopt;
      if (!seed) return std::nullopt;  // a practice day, on the game's own chance
      return replay::TicketSeed{*seed, ticket->id};
    };
  }
  recorder_ = std::make_unique<replay::Recorder>(
      *world_,
      [this](const replay::Replay& day) {
        // Kept like a save: the browser copies its files on once one has reached its file, after
        // reading back what the browser holds, so the file is written again on what it read.
        if (const auto file = shelf_ ? shelf_->keep(day) : std::nullopt) {
          if (settings_.pending) {
            // The text is written out now and stored in the closure, which may run after the day's
            // replay is gone.
            settings_.pending->add([file = *file, text = replay::write_replay(day)] {
              platform::replace_file(file, text);
            });
          }
          if (settings_.after_save) settings_.after_save();
        }
        if (server_) server_->post_day(replay::write_replay(day));
        if (settings_.day_played) settings_.day_played(day);
      },
      seeds);
  if (server_) intake_ = std::make_unique<Intake>(*world_, *server_);
}

// Takes in online results without a world step, for times when the watcher is not being called.
void Session::between_steps() {
  if (server_) server_->take_in();
}

void Session::boot() {
  world_->start("room_init");
  if (settings_.day) {
    // Set after room_init has started and before room_game does, so that the game scene starts on
    // the chosen day.
    core::globals(*world_).nivel = *settings_.day;
    world_->start("room_game");
  }
}

// Only an absolute path to a folder that exists is accepted, so a null, empty or relative variable
// falls through to the next choice. With the first unset and a home of /home/user, the result is
// /home/user/.local/share/trayrush/trayrush/. The trayrush folders themselves need not exist yet.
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
  // The path copies the text, so SDL's string can be freed straight after.
  std::filesystem::path dir(pref);
  SDL_free(pref);
  return dir;
#endif
}

std::vector<std::filesystem::path> program_data_roots() {
  std::optional<std::filesystem::path> program_dir;
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  // The link names the running program wherever it was started from. If it cannot be read,
  // program_dir stays empty and the installed folder is still passed on.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) program_dir = program.parent_path();
#else
  if (char* base = SDL_GetBasePath()) {
    program_dir = std::filesystem::path(base);
    SDL_free(base);
  }
#endif
  return platform::data_roots(program_dir, TRAYRUSH_INSTALLED_DATA_DIR);
}

std::uint64_t fresh_seed() {
  std::random_device device;
  // Widened before the shift, because shifting a 32-bit value by 32 is undefined. Draws of 1 and 2
  // would give 0x100000002.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace app
