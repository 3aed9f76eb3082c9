#include "platform/web/browser_page.hpp"

#include <emscripten.h>

namespace {

// The JavaScript below is not C++: the formatter would break its operators.
// clang-format off

// Into the caller's buffer, cut to its size: longer queries are nobody's address for this game.
EM_JS(void, query_of_page, (char* out, int size), {
  var text = (typeof location !== "undefined" && location.search) ? location.search : "";
  stringToUTF8(text, out, size);
});

EM_JS(void, call_page, (const char* name, const char* argument), {
  var hook = Module[UTF8ToString(name)];
  if (typeof hook === "function") hook(UTF8ToString(argument));
});

EM_JS(void, run_sound_output, (int running), {
  var sdl = Module["SDL2"];
  var context = sdl && sdl.audioContext;
  if (!context) return;
  var done = running ? context.resume() : context.suspend();
  if (done && done.catch) done.catch(function() {});
});

EM_JS(int, drawing_buffer_kept, (), {
  var gl = typeof GLctx !== "undefined" ? GLctx : null;
  var kept = gl && gl.getContextAttributes && gl.getContextAttributes();
  return kept && kept.preserveDrawingBuffer ? 1 : 0;
});

// clang-format on

}  // namespace

namespace platform::web {

std::string page_query() {
  char text[1024];
  query_of_page(text, sizeof text);
  return text;
}

void keep_saved_files() {
  call_page("trayrushKeepSavedFiles", "");
}

void set_sound_output_running(bool running) {
  run_sound_output(running ? 1 : 0);
}

bool canvas_keeps_pixels() {
  return drawing_buffer_kept() != 0;
}

void tell_page(const std::string& what) {
  call_page("trayrushProgress", what.c_str());
}

void share_replay(const std::string& text) {
  call_page("trayrushShareReplay", text.c_str());
}

void publish_bench(const std::string& json) {
  call_page("trayrushBench", json.c_str());
}

}  // namespace platform::web
