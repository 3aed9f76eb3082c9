#pragma once

#include <string>
#include <vector>

namespace platform::web {

// The folder of the saved game inside the browser's file system; saved_files.js keeps it in the
// browser's database under the same name.
inline constexpr const char* kSaveDir = "/saves";

// The page's own origin ("https://example.com"), where its game services would be.
std::string page_origin();

// What the page learnt of its origin's game services before the game started (page.js asks for
// their health): "yes", "no" (a static host) or "unknown" (no answer: offline, or the server down).
std::string services_answer();

// The query of the page's address ("?script=1&seed=4"), empty when there is none.
std::string page_query();

// After every save: at once, the page reads the browser's database back under its lock, has the
// waiting saves made again on it (trayrush_redo_saves) and copies the folder out. Does nothing,
// after one console message, where the browser keeps no data.
void keep_saved_files();

// Stops and restarts the browser's sound output altogether, while the page is away.
void set_sound_output_running(bool running);

// Tells the page how far the game has come: "ready" (booted, the automation call works),
// "frame" (the first picture is painted), "menu" (the first picture of the main menu), "ended"
// (the game has quit).
void tell_page(const std::string& what);

// Asks the page to share a replay's text as a link (the share sheet, or the clipboard); the page
// answers through trayrush_shared.
void share_replay(const std::string& text);

// Whether the browser asks for reduced motion (prefers-reduced-motion: reduce), as it is now.
bool prefers_reduced_motion();

// The languages the browser asks for (navigator.languages), most wanted first.
std::vector<std::string> browser_languages();

// Tells the page the language the player chose in the game (empty: the browser's), so that the
// page's own words follow it on the next visit, before the game has loaded.
void remember_language(const std::string& code);

// Hands the browser benchmark's figures (a JSON object) to the page.
void publish_bench(const std::string& json);

}  // namespace platform::web
