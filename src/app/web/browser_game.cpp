#include "app/web/browser_game.hpp"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/focus.hpp"
#include "app/press_event.hpp"
#include "app/window_setup.hpp"
#include "audio/sounds.hpp"
#include "engine/scene_geometry.hpp"
#include "online/online_services.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/web/browser_page.hpp"
#include "replay/replay_text.hpp"
#include "replay/rules.hpp"

namespace app {

namespace sdl = platform::sdl;
namespace web = platform::web;

namespace {

using engine::kStepsPerSecond;
// Back from a hidden tab the page has missed seconds of frames: it jumps ahead at most this many
// steps rather than racing to catch up (and the day was paused meanwhile anyway).
constexpr int kMaxCatchUpSteps = 5;
constexpr double kPrepareMs = 8;
// A frame that has already taken this long (a slow phone's painting) readies one picture, or one
// band of a large one, at most: the frame stays near the time its painting takes.
constexpr double kFrameMs = 24;
constexpr double kLeastPrepareMs = 1;

// The page's own origin when it is served with the game services; a static host has none. A
// page that got no answer (offline, or its server down) counts on them where it signed in
// before, so that a day played meanwhile waits in the queue.
std::string services_origin() {
  const std::string answer = web::services_answer();
  std::error_code ec;
  const bool signed_in_before =
      std::filesystem::exists(std::filesystem::path(web::kSaveDir) / "account.ini", ec);
  if (answer == "yes" || (answer == "unknown" && signed_in_before)) return web::page_origin();
  return "";
}

SessionSettings settings_for(const WebOptions& options, platform::PendingSaves* pending) {
  SessionSettings s;
  s.data_dir = web::kSaveDir;
  s.services_url = services_origin();
  s.seed = options.seed ? *options.seed : fresh_seed();
  s.day = options.day;
  s.after_save = [] { web::keep_saved_files(); };
  s.pending = pending;
  s.languages.system = web::browser_languages();
  s.languages.catalogues = "/locale";
  return s;
}

}  // namespace

BrowserGame::BrowserGame(const WebOptions& options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(options),
      window_(window),
      renderer_(renderer),
      session_(settings_for(options, &pending_),
               options.script ? static_cast<platform::Audio*>(&silence_) : &sound_,
               options.script ? static_cast<platform::Device*>(&quiet_device_) : &device_, &log_),
      room_(session_.world(), session_.shelf() ? &*session_.shelf() : nullptr,
            {options.script ? static_cast<platform::Device*>(&quiet_device_) : &device_, &log_,
             true}),
      graphics_(renderer, session_.data().sprites, graphics_paths(data_roots(), log_), log_),
      console_(session_.world(),
               [](const std::string&) {
                 return std::optional<std::string>("shot is not available in the browser");
               }),
      clock_(SDL_GetPerformanceFrequency(), kStepsPerSecond, kMaxCatchUpSteps),
      music_levels_(sound_dir(data_roots(), log_) / "music_levels.txt") {
  if (music_levels_.empty()) {
    log_.line("no music levels beside the sounds: each music is decoded whole on its first play");
  }
  if (web::canvas_keeps_pixels()) graphics_.output_keeps_pixels();
  graphics_.prepare_in_bands();
  session_.boot();
  words_revision_ = session_.words().revision();
  graphics_.use_words(&session_.words(), words_revision_);
  session_.world().add_dresser(std::make_unique<Subtitles>([this] {
    return options_.subtitles || session_.world().platform().choices->presentation().subtitles;
  }));
  console_.drive(room_);
  room_.on_share(
      [](const replay::Replay& replay) { web::share_replay(replay::write_replay(replay)); });
  ready_.emplace(session_.world());
  last_ = SDL_GetPerformanceCounter();
  web::tell_page("ready");
}

bool BrowserGame::frame() {
  if (ended_) return false;
  const double frame_start = emscripten_get_now();
  open_sound();
  for (SDL_Event e; SDL_PollEvent(&e);) {
    // A scripted page takes its input from the script alone.
    if (!options_.script) handle(e);
  }
  session_.between_steps();
  engine::World& world = session_.world();
  // Away, the game waits: under the turn-your-phone screen nobody sees the day's opening, the
  // restock panel or a new day coming, and those refuse the pause.
  if (!options_.script && !away_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const int due = clock_.advance(now - last_);
    last_ = now;
    if (room_.game_runs()) {
      for (int i = 0; i < due && !world.quit_requested(); ++i) {
        world.step();
        ambience_.after_step(world, sound_);
      }
    } else {
      room_.advance_watching(due);
    }
    // Nobody reads the automation events while a person plays: let them go.
    room_.world().take_events();
  }
  if (console_.ended() || room_.quit_requested()) {
    end();
    return false;
  }
  // Only what this scene and the one coming can show is readied; the rest is let go.
  if (ready_->update(room_.world())) {
    auto wanted = ready_->wanted();
    const auto room_pictures = room_.pictures();
    wanted.insert(wanted.end(), room_pictures.begin(), room_pictures.end());
    graphics_.want(wanted);
  }
  const auto& words = session_.words();
  if (words.revision() != words_revision_) {
    words_revision_ = words.revision();
    graphics_.use_words(&words, words_revision_);
    web::remember_language(session_.world().platform().choices->presentation().language);
  }
  // A screen at rest (a pause, a banner that has settled) gives the same list frame after
  // frame: the canvas keeps what it shows, and a phone's battery is spared the repaint.
  // The address's word, else the options' switch or the browser's setting, whichever asks.
  const bool reduced_motion = options_.reduced_motion.value_or(
      session_.world().platform().choices->presentation().reduced_motion ||
      (!options_.script && platform::web::prefers_reduced_motion()));
  engine::DrawList list = room_.draw();
  if (reduced_motion) calm_motion(list, room_.world());
  // A scripted page paints every frame as the desktop's window does.
  if (options_.script || graphics_.repaint_needed()) breath_.forget();
  if (options_.script || breath_.due(list, emscripten_get_now())) {
    paint::present(renderer_, graphics_.paint_changes(std::move(list), letterbox()));
  }
  // Half a frame at 60 Hz, less what the frame took already, readies the pictures still to come
  // (after the launch, after a new canvas size), so that a scene never rasterises inside its
  // frames.
  const double now = emscripten_get_now();
  const double until =
      std::max(now + kLeastPrepareMs, std::min(now + kPrepareMs, frame_start + kFrameMs));
  graphics_.prepare([until] { return emscripten_get_now() < until; });
  if (!painted_) {
    painted_ = true;
    web::tell_page("frame");
  }
  if (!menu_painted_ && world.scene_name() == "room_menu") {
    menu_painted_ = true;
    web::tell_page("menu");
  }
  return true;
}

std::string BrowserGame::command(const std::string& line) {
  if (ended_) return "the game has ended";
  std::string answer = console_.command(line);
  if (console_.ended()) end();
  return answer;
}

std::string BrowserGame::services_state() {
  auto* server = session_.server();
  if (!server) return R"({"online": false})";
  return std::string(R"({"online": true, "signed_in": )") +
         (server->signed_in() ? "true" : "false") + R"(, "player": ")" + server->player_id() +
         R"(", "tickets": )" + std::to_string(server->tickets_in_stock()) + R"(, "waiting": )" +
         std::to_string(server->days_waiting()) + R"(, "board": )" +
         std::to_string(server->online_board() ? server->online_board()->top.size() : 0) + "}";
}

void BrowserGame::back() {
  if (!ended_ && !options_.script) room_.back();
}

std::string BrowserGame::watch(const std::string& text) {
  if (ended_) return "the game has ended";
  auto parsed = replay::parse_replay(text);
  if (const auto* error = std::get_if<replay::ParseError>(&parsed)) return error->reason;
  auto& replay = std::get<replay::Replay>(parsed);
  if (replay.rules != replay::kRulesVersion) {
    return "played under rules version " + std::to_string(replay.rules) +
           ", this game plays rules version " + std::to_string(replay::kRulesVersion);
  }
  room_.watch(std::move(replay));
  forget_shown();
  return "";
}

void BrowserGame::shared(int how) {
  auto* watching = room_.watching();
  if (!watching) return;
  if (how == 2) {
    watching->set_note(platform::to_translate("Link copied"));
  } else if (how == 0) {
    watching->set_note(platform::to_translate("Could not share the link"));
  } else {
    watching->set_note("");
  }
}

void BrowserGame::set_away(bool away) {
  // A scripted page takes its input from the script alone: hidden or upright, it must give the
  // desktop's dumps.
  if (options_.script || away == away_ || ended_) return;
  away_ = away;
  // A page shown again may have let the canvas's picture go.
  forget_shown();
  // The same way as the desktop window losing its focus: sounds wait, the day pauses.
  sound_.set_paused(away);
  web::set_sound_output_running(!away && sound_.attached());
  if (away) {
    // A replay watched waits for the watcher, as the day does.
    if (auto* watching = room_.watching()) watching->hold();
    if (room_.game_runs() && on_focus_lost(session_.world())) session_.paused_itself();
  }
  // The time spent away is not owed to the game.
  last_ = SDL_GetPerformanceCounter();
}

void BrowserGame::start_sound() {
  if (options_.script || sound_.attached()) return;
  sound_asked_ = true;
}

void BrowserGame::open_sound() {
  if (opened_sound_) {
    sound_.attach(std::move(opened_sound_));
    web::set_sound_output_running(!away_ && !ended_);
    return;
  }
  if (!sound_asked_) return;
  sound_asked_ = false;
  sdl::MusicGain gain;
  if (!music_levels_.empty()) {
    gain = [this](const std::string& stem) { return music_levels_.gain(stem); };
  }
  opened_sound_ =
      sdl::open_audio(sound_dir(data_roots(), log_), log_, audio::mix_groups(), std::move(gain));
}

void BrowserGame::forget_shown() {
  graphics_.forget_shown();
  breath_.forget();
}

void BrowserGame::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      if (const auto at = tapped_scene_point(e, window_, renderer_)) room_.tap(at->x, at->y);
      break;
    case SDL_KEYDOWN:
      if (is_back_key(e)) room_.back();
      break;
    case SDL_WINDOWEVENT:
      // A new size or an uncovered canvas: the next frame is painted whole.
      forget_shown();
      break;
    default:
      break;
  }
}

sdl::Letterbox BrowserGame::letterbox() const {
  return scene_letterbox(renderer_);
}

void BrowserGame::end() {
  if (ended_) return;
  ended_ = true;
  sound_.set_paused(true);
  web::set_sound_output_running(false);
  web::tell_page("ended");
}

}  // namespace app
