// The game in a window: real time, real input, real sound.
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "app/ambience.hpp"
#include "app/calm_motion.hpp"
#include "app/focus.hpp"
#include "app/front_ends.hpp"
#include "app/late_device.hpp"
#include "app/paint/graphics.hpp"
#include "app/press_event.hpp"
#include "app/scene_pictures.hpp"
#include "app/subtitles.hpp"
#include "app/watch/replay_room.hpp"
#include "app/watch/replay_to_watch.hpp"
#include "app/window_setup.hpp"
#include "app/window_sound.hpp"
#include "audio/sounds.hpp"
#include "engine/scene_geometry.hpp"
#include "platform/deferred_audio.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/fixed_step_clock.hpp"
#include "platform/sdl/frame_wait.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace app {

namespace sdl = platform::sdl;
namespace fs = std::filesystem;

namespace {

using engine::kStepsPerSecond;
// After a stall the game jumps ahead at most this many steps rather than racing to catch up.
constexpr int kMaxCatchUpSteps = 5;

class GameWindow {
 public:
  using SoundOpener = std::function<std::unique_ptr<platform::Audio>()>;
  // The room holds the game's world (none when only a replay is watched) and the replays.
  GameWindow(SDL_Window* window, SDL_Renderer* renderer, Session* session, watch::ReplayRoom& room,
             platform::DeferredAudio& audio, SoundOpener open_sound, paint::Graphics& graphics,
             const platform::PresentationChoices& choices)
      : window_(window),
        renderer_(renderer),
        room_(room),
        audio_(audio),
        open_sound_(std::move(open_sound)),
        graphics_(graphics),
        choices_(choices),
        frame_wait_(renderer),
        ready_(room.world()),
        session_(session),
        absence_([session] {
          if (session) session->paused_itself();
        }) {}

  // Plays until the player closes the window or the game quits.
  void run() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    sdl::FixedStepClock clock(frequency, kStepsPerSecond, kMaxCatchUpSteps);
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
      for (SDL_Event e; SDL_PollEvent(&e);) {
        if (!handle(e)) return;
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      const int due = clock.advance(now - last);
      last = now;
      if (room_.game_runs()) {
        engine::World& world = room_.world();
        for (int i = 0; i < due; ++i) {
          world.step();
          if (world.quit_requested()) return;
          absence_.after_step(world);
          ambience_.after_step(world, audio_);
        }
      } else {
        room_.advance_watching(due);
      }
      if (room_.quit_requested()) return;
      engine::World& world = room_.world();
      // Nobody reads the automation events while a person plays: let them go.
      world.take_events();
      // Only what this scene and the one coming can show is readied; the rest is let go; the
      // replays' button, list and bar are always ready.
      if (ready_.update(world)) {
        auto wanted = ready_.wanted();
        const auto room_pictures = room_.pictures();
        wanted.insert(wanted.end(), room_pictures.begin(), room_pictures.end());
        graphics_.want(wanted);
      }
      if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        // Nothing to show: wake for the next step only.
        sleep_until_next_step(clock, now, 0);
        continue;
      }
      const sdl::Letterbox box = letterbox();
      if (session_) graphics_.use_words(&session_->words(), session_->words().revision());
      // A screen at rest (the menu, a pause) shows the same list frame after frame: what is on
      // the display is already right, so the frame costs nothing. Otherwise only what changed
      // is painted and shown, where the renderer allows.
      engine::DrawList list = room_.draw();
      if (choices_.presentation().reduced_motion) calm_motion(list, room_.world());
      const paint::Painted painted = graphics_.paint_changes(std::move(list), box);
      if (painted.nothing()) {
        // The wait for the next step readies what is still to come.
        const Uint64 next_step = now + clock.ticks_to_next_step();
        graphics_.prepare([next_step] { return SDL_GetPerformanceCounter() < next_step; });
        sleep_until_next_step(clock, now, 0);
        continue;
      }
      paint::present(renderer_, painted);
      frame_wait_.after_present();
      // The sound device comes once the window shows something.
      if (open_sound_) {
        audio_.attach(open_sound_());
        open_sound_ = nullptr;
      }
      // Vsync normally holds each frame to the display's pace; where it is missing or ignored
      // (some drivers, virtual displays) waiting for the next step does, and on a display
      // slower than the steps its own pace keeps the loop from drawing frames nobody sees.
      const Uint64 frame = frequency / static_cast<Uint64>(refresh_rate());
      // What is left of the frame readies the pictures still to come (after the launch, after
      // a new window size), so that a scene never rasterises inside its frames. While a curtain
      // closes over a scene still in sight, the one behind it comes a little at a time: once
      // the curtain is down the old scene's pictures go, and the rest comes in their room.
      const Uint64 until = now + (ready_.behind_closing_curtain() ? frame / 4 : frame * 3 / 4);
      graphics_.prepare([until] { return SDL_GetPerformanceCounter() < until; });
      const Uint64 step = frequency / kStepsPerSecond;
      sleep_until_next_step(clock, now, frame > step ? frame : 0);
    }
  }

 private:
  // Sleeps until the next step is due, and at least `at_least` ticks after `since`: no frame
  // can change before a step. To the microsecond: whole milliseconds would either spin through
  // the last fraction of one or wake late and drop a frame now and then.
  static void sleep_until_next_step(const sdl::FixedStepClock& clock, Uint64 since,
                                    Uint64 at_least) {
    const Uint64 wait = std::max(clock.ticks_to_next_step(), at_least);
    const Uint64 spent = SDL_GetPerformanceCounter() - since;
    if (spent >= wait) return;
    const double seconds =
        static_cast<double>(wait - spent) / static_cast<double>(SDL_GetPerformanceFrequency());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }

  // False once the player has closed the window.
  bool handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN:
        if (const auto at = tapped_scene_point(e, window_, renderer_)) {
          absence_.player_back();
          room_.tap(at->x, at->y);
        }
        break;
      case SDL_KEYDOWN:
        if (is_back_key(e)) {
          room_.back();
        } else if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) {
          toggle_full_screen();
        }
        break;
      case SDL_WINDOWEVENT:
        // The display may have lost what was shown: paint it again even if nothing changed.
        graphics_.forget_shown();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          set_focus(false);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          set_focus(true);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:  // a phone's home button
        set_focus(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        set_focus(true);
        break;
      default:
        break;
    }
    return true;
  }

  void set_focus(bool focused) {
    audio_.set_paused(!focused);
    if (focused) {
      absence_.player_back();
    } else {
      // A replay watched waits for the watcher to come back, as the day does.
      if (auto* watching = room_.watching()) watching->hold();
      if (room_.game_runs()) absence_.focus_lost(room_.world());
    }
  }

  int refresh_rate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
      return mode.refresh_rate;
    }
    return kStepsPerSecond;
  }

  sdl::Letterbox letterbox() const { return scene_letterbox(renderer_); }

  void toggle_full_screen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  watch::ReplayRoom& room_;
  platform::DeferredAudio& audio_;
  SoundOpener open_sound_;  // until the first frame is up
  paint::Graphics& graphics_;
  const platform::PresentationChoices& choices_;
  sdl::FrameWait frame_wait_;
  ReadyPlan ready_;
  Session* session_;
  Absence absence_;
  Ambience ambience_;
};

// Pictures and sounds are made and let go by the megabyte as the scenes change. Blocks this large
// go straight back to the system when freed; glibc would otherwise raise the bar as they come and
// keep them in a heap that seldom shrinks.
void keep_large_blocks_apart() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 64 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// A game booted, with what its first frame shows made ahead.
struct StartedGame {
  std::unique_ptr<Session> session;  // none when only a replay is watched
  std::unique_ptr<watch::ReplayRoom> room;
  std::unique_ptr<paint::PictureSource> source;
  std::vector<paint::MadePicture> pictures;
  // A replay watched alone speaks the player's language too.
  std::unique_ptr<PlayerChoices> watching_words;
};

StartedGame start_game(const Options& options, std::optional<replay::Replay> replay,
                       const std::vector<fs::path>& roots, double scale, platform::Audio& audio,
                       platform::Device& device, platform::Log& log) {
  StartedGame game;
  watch::ReplayRoom::Platform room_platform{&device, &log, false};
  if (replay) {
    const SessionSettings settings = settings_from(options);
    game.watching_words = std::make_unique<PlayerChoices>(
        settings.languages, platform::PresentationFile(settings.data_dir, &log), &log);
    room_platform.words = &game.watching_words->words();
    game.room = std::make_unique<watch::ReplayRoom>(std::move(*replay), &audio, room_platform);
  } else {
    game.session = std::make_unique<Session>(settings_from(options), &audio, &device, &log);
    game.session->boot();
    const platform::PresentationChoices& choices = *game.session->world().platform().choices;
    game.session->world().add_dresser(
        std::make_unique<Subtitles>([&choices] { return choices.presentation().subtitles; }));
    const auto& shelf = game.session->shelf();
    game.room = std::make_unique<watch::ReplayRoom>(game.session->world(),
                                                    shelf ? &*shelf : nullptr, room_platform);
  }
  game.source = std::make_unique<paint::PictureSource>(graphics_paths(roots, log), log);
  if (game.session) game.source->captions.set_words(&game.session->words());
  if (game.watching_words) game.source->captions.set_words(&game.watching_words->words());
  game.pictures =
      paint::make_pictures(game.room->draw(), game.room->world().sprites(), scale, *game.source);
  return game;
}

// The scale the first frame will be painted at: the renderer's output is the window's pixels.
double first_frame_scale(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  return sdl::fit_letterbox(w, h, kSceneWidth, kSceneHeight).scale;
}

}  // namespace

int play_in_window(const Options& options) {
  keep_large_blocks_apart();
  // First, while this is the only thread and SDL has not started: the probe is a fork.
  sdl::GlProbe gl_probe = sdl::GlProbe::start();
  std::optional<replay::Replay> replay;
  if (options.replay) {
    replay = watch::replay_to_watch(*options.replay, std::cerr);
    if (!replay) return 2;
  }
  std::string error;
  const auto video = sdl::VideoSystem::start(error, true);
  if (!video) {
    std::cerr << "trayrush: no display available: " << error << '\n';
    return 1;
  }
  platform::headless::StreamLog log;
  const sdl::WindowPtr window(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, kSceneWidth, kSceneHeight,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    std::cerr << "trayrush: no display available: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), kSceneWidth / 2, kSceneHeight / 2);

  const auto roots = data_roots();
  platform::DeferredAudio audio;
  const fs::path sounds = sound_dir(roots, log);
  sdl::SdlDevice device;
  LateDevice early_device;
  // The game starts and readies its first frame's pictures while SDL makes the renderer, the
  // slowest part of a launch and one that must stay on this thread.
  std::future<StartedGame> starting = std::async(
      std::launch::async, start_game, std::cref(options), std::move(replay), std::cref(roots),
      first_frame_scale(window.get()), std::ref(audio), std::ref(early_device), std::ref(log));
  const sdl::RendererPtr renderer =
      sdl::make_renderer(window.get(), {.vsync = true, .gl_probe = &gl_probe}, log);
  StartedGame game = starting.get();
  if (!renderer) return 1;
  SDL_DisableScreenSaver();
  early_device.hand_to(device);
  paint::Graphics graphics(renderer.get(), game.room->world().sprites(), std::move(game.source),
                           std::move(game.pictures));
  GameWindow(
      window.get(), renderer.get(), game.session.get(), *game.room, audio,
      [&sounds, &log] { return open_sound(sounds, log, audio::mix_groups()); }, graphics,
      game.session ? *game.session->world().platform().choices
                   : static_cast<const platform::PresentationChoices&>(*game.watching_words))
      .run();
  return 0;
}

}  // namespace app
