// The browser build's main(): opens the canvas, boots the game (or the benchmark) and hands one
// frame function to the page's animation frames; the page then calls in by name.
#include <SDL.h>
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/paint/stored_picture.hpp"
#include "app/web/browser_bench.hpp"
#include "app/web/browser_game.hpp"
#include "app/window_setup.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/web/browser_page.hpp"

namespace {

namespace sdl = platform::sdl;

// What the page runs. The browser calls in through plain C functions with no way to pass an
// object along, so this one pointer is how they find it; it lives as long as the page.
struct Page {
  std::unique_ptr<sdl::VideoSystem> video;
  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  std::unique_ptr<app::BrowserGame> game;
  std::unique_ptr<app::BrowserBench> bench;
  std::string answer;
};
Page* the_page = nullptr;

bool open_canvas(Page& page, Uint32 flags) {
  page.window.reset(SDL_CreateWindow(app::kWindowTitle, 0, 0, app::kSceneWidth, app::kSceneHeight,
                                     SDL_WINDOW_RESIZABLE | flags));
  if (!page.window) {
    std::cerr << "trayrush: cannot open the canvas: " << SDL_GetError() << '\n';
    return false;
  }
  platform::headless::StreamLog log;
  page.renderer = sdl::make_renderer(page.window.get(), {}, log);
  return page.renderer != nullptr;
}

void run_frame(void* data) {
  auto* page = static_cast<Page*>(data);
  const bool going = page->bench ? page->bench->frame() : page->game->frame();
  if (!going) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {

// The line's bytes and their count: a zero byte in it is part of the line, as in a script file.
EMSCRIPTEN_KEEPALIVE const char* trayrush_command(const char* line, int length) {
  if (!the_page) return "";
  const std::string text =
      line && length > 0 ? std::string(line, static_cast<size_t>(length)) : std::string();
  the_page->answer = the_page->game ? the_page->game->command(text) : "the game is not running";
  return the_page->answer.c_str();
}

// The last answer's bytes: a zero byte in it (a bad line's word quoted) is part of it.
EMSCRIPTEN_KEEPALIVE int trayrush_answer_length() {
  return the_page ? static_cast<int>(the_page->answer.size()) : 0;
}

// Its answer's bytes are counted by trayrush_answer_length too.
EMSCRIPTEN_KEEPALIVE const char* trayrush_services() {
  if (!the_page) return "";
  the_page->answer = the_page->game ? the_page->game->services_state() : R"({"online": false})";
  return the_page->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void trayrush_back() {
  if (the_page && the_page->game) the_page->game->back();
}

EMSCRIPTEN_KEEPALIVE void trayrush_away(int away) {
  if (the_page && the_page->game) the_page->game->set_away(away != 0);
}

// Called by saved_files.js once the saved files are read back, then once its copy has landed.
EMSCRIPTEN_KEEPALIVE int trayrush_redo_saves() {
  return the_page && the_page->game ? static_cast<int>(the_page->game->redo_saves()) : 0;
}

// A count past the saves waiting forgets them all (nothing is kept).
EMSCRIPTEN_KEEPALIVE void trayrush_saves_landed(int count) {
  if (the_page && the_page->game && count > 0) {
    the_page->game->saves_landed(static_cast<size_t>(count));
  }
}

// A shared replay's text, its bytes and their count; the answer is why it cannot be watched, or "".
EMSCRIPTEN_KEEPALIVE const char* trayrush_watch(const char* text, int length) {
  if (!the_page) return "";
  const std::string replay =
      text && length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
  the_page->answer = the_page->game ? the_page->game->watch(replay) : "the game is not running";
  return the_page->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void trayrush_shared(int how) {
  if (the_page && the_page->game) the_page->game->shared(how);
}

EMSCRIPTEN_KEEPALIVE void trayrush_first_gesture() {
  if (the_page && the_page->game) the_page->game->start_sound();
}

}  // extern "C"

int main() {
  const app::WebOptions options = app::parse_web_query(platform::web::page_query());
  // One press per touch: the browser's and SDL's mouse copies of a touch are not taps.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  auto* page = new Page();
  std::string error;
  page->video = sdl::VideoSystem::start(error);
  if (!page->video) {
    std::cerr << "trayrush: cannot start the canvas: " << error << '\n';
    return 1;
  }
  // The canvas follows its size on the page at the screen's real pixel ratio.
  if (!open_canvas(*page, SDL_WINDOW_ALLOW_HIGHDPI)) return 1;
  if (app::paint::draws_in_software(page->renderer.get())) {
    // Without WebGL, SDL puts its pixels in the canvas's top left corner at the page's size, not
    // over the whole canvas at the screen's: a canvas of the page's size shows the whole scene.
    page->renderer.reset();
    if (!open_canvas(*page, 0)) return 1;
  }
  if (options.bench) {
    page->bench = std::make_unique<app::BrowserBench>(page->window.get(), page->renderer.get());
  } else {
    page->game =
        std::make_unique<app::BrowserGame>(options, page->window.get(), page->renderer.get());
  }
  the_page = page;
  emscripten_set_main_loop_arg(run_frame, page, 0, false);
  return 0;
}
