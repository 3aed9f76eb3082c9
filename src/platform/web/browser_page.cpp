/*
 * Carries short strings and flags between the game and the web page around it. Text answers from
 * the page fill a fixed buffer on the C++ stack, which stringToUTF8 cuts to the given size and
 * ends with a NUL, so the wrappers can return it as a string. Messages to the page go through
 * call_page, which looks a function up by name on Module at each call and does nothing where the
 * page has set none.
 */
#include "platform/web/browser_page.hpp"

#include <emscripten.h>

#include <string_view>

namespace {

// The JavaScript below is not C++: the formatter would break its operators.
// clang-format off

// Into the caller's buffer, cut to its size: longer queries are nobody's address for this game.
EM_JS(void, query_of_page, (char* out, int size), {
  var text = (typeof location !== "undefined" && location.search) ? location.search : "";
  stringToUTF8(text, out, size);
});

// Where there is no location object the answer is an empty string, not a thrown error.
EM_JS(void, origin_of_page, (char* out, int size), {
  var text = (typeof location !== "undefined" && location.origin) ? location.origin : "";
  stringToUTF8(text, out, size);
});

// A value not set yet, or empty, reads as "unknown"; String() lets the page set something other
// than a string.
EM_JS(void, services_of_page, (char* out, int size), {
  var text = Module["trayrushServices"] || "unknown";
  stringToUTF8(String(text), out, size);
});

EM_JS(void, call_page, (const char* name, const char* argument), {
  var hook = Module[UTF8ToString(name)];
  if (typeof hook === "function") hook(UTF8ToString(argument));
});

// Without an audio context there is nothing to switch. A rejected promise is swallowed, so a
// browser that refuses does not raise an unhandled rejection.
EM_JS(void, run_sound_output, (int running), {
  var sdl = Module["SDL2"];
  var context = sdl && sdl.audioContext;
  if (!context) return;
  var done = running ? context.resume() : context.suspend();
  if (done && done.catch) done.catch(function() {});
});

EM_JS(int, page_reduced_motion, (), {
  var hook = Module["trayrushReducedMotion"];
  return typeof hook === "function" && hook() ? 1 : 0;
});

// The list joined by spaces, which no language tag holds.
EM_JS(void, languages_of_browser, (char* out, int size), {
  var list = (typeof navigator !== "undefined" && (navigator.languages || [navigator.language])) || [];
  stringToUTF8(list.filter(Boolean).join(" "), out, size);
});

// clang-format on

}  // namespace

namespace platform::web {

bool prefers_reduced_motion() {
  return page_reduced_motion() != 0;
}

std::string page_query() {
  char text[1024];
  query_of_page(text, sizeof text);
  return text;
}

std::string page_origin() {
  char text[1024];
  origin_of_page(text, sizeof text);
  return text;
}

std::string services_answer() {
  char text[16];
  services_of_page(text, sizeof text);
  return text;
}

void keep_saved_files() {
  call_page("trayrushKeepSavedFiles", "");
}

void set_sound_output_running(bool running) {
  run_sound_output(running ? 1 : 0);
}

void tell_page(const std::string& what) {
  call_page("trayrushProgress", what.c_str());
}

void share_replay(const std::string& text) {
  call_page("trayrushShareReplay", text.c_str());
}

std::vector<std::string> browser_languages() {
  char text[512];
  languages_of_browser(text, sizeof text);
  std::vector<std::string> out;
  std::string_view rest(text);
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    // Two spaces in a row would give an empty piece, which is no language.
    if (space != 0) out.emplace_back(rest.substr(0, space));
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return out;
}

void remember_language(const std::string& code) {
  call_page("trayrushLanguageChosen", code.c_str());
}

void publish_bench(const std::string& json) {
  call_page("trayrushBench", json.c_str());
}

}  // namespace platform::web
