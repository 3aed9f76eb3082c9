// The script runner with pictures: like the headless one, plus `shot FILE`.
#include <SDL.h>

#include <iostream>

#include "app/calm_motion.hpp"
#include "app/front_ends.hpp"
#include "app/paint/graphics.hpp"
#include "app/script.hpp"
#include "app/subtitles.hpp"
#include "app/watch/replay_room.hpp"
#include "app/watch/replay_to_watch.hpp"
#include "app/window_setup.hpp"
#include "app/window_sound.hpp"
#include "audio/sounds.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_system.hpp"

namespace app {

namespace sdl = platform::sdl;

namespace {
// Often enough for the window system to see the program alive, rarely enough to cost nothing.
constexpr std::uint64_t kStepsBetweenEventPumps = 60;
}  // namespace

// Runs a script against a hidden window and returns the exit code: 2 when the replay or the script
// cannot be opened, 1 when the window, renderer or drawing texture cannot be made, otherwise what
// the runner returns. The replay and script come first, so bad input ends the run before SDL's
// video starts.
int run_window_script(const Options& options) {
  std::optional<replay::Replay> replay;
  if (options.replay) {
    replay = watch::replay_to_watch(*options.replay, std::cerr);
    if (!replay) return 2;
  }
  ScriptSource source = open_script(*options.script);
  if (!source.in) return 2;
  // Ctrl-C ends a script at once rather than becoming a quit event nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::string error;
  const auto video = sdl::VideoSystem::start(error);
  if (!video) {
    std::cerr << "trayrush: no display available: " << error << '\n';
    return 1;
  }
  platform::headless::StreamLog log;
  // Without a window size in the options, shots come out at the scene's own size.
  const auto size = options.window.value_or(std::pair{kSceneWidth, kSceneHeight});
  const int width = size.first, height = size.second;
  const sdl::WindowPtr window(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_UNDEFINED,
                                               SDL_WINDOWPOS_UNDEFINED, width, height,
                                               SDL_WINDOW_HIDDEN));
  if (!window) {
    std::cerr << "trayrush: no display available: " << SDL_GetError() << '\n';
    return 1;
  }
  // Software drawing makes the same shot on every machine.
  const sdl::RendererPtr renderer =
      sdl::make_renderer(window.get(), {.software_only = true, .target_textures = true}, log);
  if (!renderer) return 1;
  // Shots are painted on this texture rather than on the hidden window. It has the window's size,
  // so the width and height given to the letterbox and the PNG fit it too.
  const sdl::TexturePtr frame(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, width, height));
  if (!frame) {
    std::cerr << "trayrush: cannot make a picture to draw on: " << SDL_GetError() << '\n';
    return 1;
  }

  const auto roots = data_roots();
  const auto audio = open_sound(sound_dir(roots, log), log, audio::mix_groups());
  // A scripted run never opens a browser at the store page.
  platform::headless::QuietDevice device;
  // Watching a replay, the game itself is neither booted nor saved.
  std::optional<Session> session;
  // Declared after the session, so it is destroyed first: in a played game the room is built over
  // the session's world and shelf.
  std::optional<watch::ReplayRoom> room;
  watch::ReplayRoom::Platform room_platform{&device, &log, false};
  // A replay watched alone speaks the player's language too.
  std::optional<PlayerChoices> watching_words;
  // Both point into whichever owner gets filled below, the watched replay's choices or the
  // session, and the shot callback reads through them until the run ends.
  const platform::Translator* words = nullptr;
  const platform::PresentationChoices* choices = nullptr;
  if (replay) {
    const SessionSettings settings = settings_from(options);
    watching_words.emplace(settings.languages, platform::PresentationFile(settings.data_dir, &log),
                           &log);
    words = &watching_words->words();
    choices = &*watching_words;
    // The words go in before the room is built from this struct.
    room_platform.words = words;
  }
  if (replay) {
    room.emplace(std::move(*replay), audio.get(), room_platform);
  } else {
    session.emplace(settings_from(options), audio.get(), &device, &log);
    session->boot();
    choices = session->world().platform().choices;
    // The subtitles ask for the setting through the pointer each time, so a change made during the
    // script takes effect without adding the dresser again.
    session->world().add_dresser(
        std::make_unique<Subtitles>([choices] { return choices->presentation().subtitles; }));
    const auto& shelf = session->shelf();
    room.emplace(session->world(), shelf ? &*shelf : nullptr, room_platform);
    words = &session->words();
  }
  engine::World& world = room->world();
  paint::Graphics graphics(renderer.get(), world.sprites(), graphics_paths(roots, log), log);
  // Worked out once, since the window is hidden and not resizable and its size holds for the whole
  // run.
  const sdl::Letterbox whole = sdl::fit_letterbox(width, height, kSceneWidth, kSceneHeight);

  const auto reduced_motion = [choices] {
    return choices && choices->presentation().reduced_motion;
  };
  // Called for each picture the script asks for; it hands back what save_png reports. The
  // references it captures are to locals that outlive the runner.
  ScriptRunner runner(world, std::cout, std::cerr,
                      [&](const std::string& file) -> std::optional<std::string> {
                        // The texture stays the target until the PNG is written, so painting and
                        // saving use the same surface; afterwards the renderer goes back to its
                        // default target.
                        SDL_SetRenderTarget(renderer.get(), frame.get());
                        graphics.use_words(words, words->revision());
                        engine::DrawList list = room->draw();
                        // The setting is read at each shot, and the list is calmed before it is
                        // painted, so the picture shows the scene as a player with reduced motion
                        // would see it.
                        if (reduced_motion()) calm_motion(list, room->world());
                        graphics.paint_frame(list, whole);
                        auto failed = sdl::save_png(renderer.get(), width, height, file);
                        SDL_SetRenderTarget(renderer.get(), nullptr);
                        return failed;
                      });
  // The room and the step hook are both given to the runner before run starts.
  runner.drive(*room);
  std::uint64_t steps = 0;
  runner.on_step([&steps] {
    // The count goes up first, so the events are pumped on steps 60, 120 and so on, and not on
    // step 1.
    if (++steps % kStepsBetweenEventPumps != 0) return;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // a hidden window has nothing to say
  });
  return runner.run(*source.in, source.line_by_line);
}

}  // namespace app
