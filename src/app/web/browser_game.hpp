#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "app/ambience.hpp"
#include "app/breath_pace.hpp"
#include "app/calm_motion.hpp"
#include "app/paint/graphics.hpp"
#include "app/scene_pictures.hpp"
#include "app/script_console.hpp"
#include "app/session.hpp"
#include "app/subtitles.hpp"
#include "app/watch/replay_room.hpp"
#include "app/web_options.hpp"
#include "platform/deferred_audio.hpp"
#include "platform/headless/headless.hpp"
#include "platform/pending_saves.hpp"
#include "platform/sdl/fixed_step_clock.hpp"
#include "platform/sdl/music_levels.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace app {

// The game in a browser page: one call of frame() per animation frame of the page, the page's
// own touches and keys, and the calls the page makes into it (the back button, the page going
// away, the first touch, the automation lines). With `script` the page's clock stands still and
// the platform is the headless one, so a script gives what it gives the native headless build.
class BrowserGame {
 public:
  BrowserGame(const WebOptions& options, SDL_Window* window, SDL_Renderer* renderer);

  // One animation frame: input, the steps due, the picture. False once the game has ended.
  bool frame();

  std::string command(const std::string& line);
  // The game services as a JSON object: whether a server gives them, signed in, the player's id,
  // the tickets in stock, the days waiting to be posted and the rows of the server's board.
  std::string services_state();
  // The phone's back button or gesture.
  void back();
  // The page is hidden, or a phone held upright shows the "turn your phone" screen.
  void set_away(bool away);
  // Inside the handler of the player's first touch or key: the one moment a browser lets sound
  // start.
  void start_sound();
  // The page has read the saved files back from the browser's database: makes this run's waiting
  // saves again on them; returns how many.
  size_t redo_saves() { return pending_.redo(); }
  // The first `count` of those have landed in the database (or never can).
  void saves_landed(size_t count) { pending_.landed(count); }
  // A replay from the page's address (a shared link): watched at once. Why not, or "".
  std::string watch(const std::string& text);
  // How the page shared the replay watched: 0 not at all, 1 through the share sheet, 2 copied.
  void shared(int how);

 private:
  void handle(const SDL_Event& e);
  // The canvas no longer shows what was painted: the next frame is painted whole.
  void forget_shown();
  // The sound device, opened over the context the touch made, then handed the game's sound on
  // the frame after: one frame holding all of it froze a slow phone for a tenth of a second.
  void open_sound();
  platform::sdl::Letterbox letterbox() const;
  void end();

  WebOptions options_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  platform::headless::StreamLog log_;
  platform::DeferredAudio sound_;
  Ambience ambience_;
  platform::headless::SilentAudio silence_;
  platform::sdl::SdlDevice device_;
  platform::headless::QuietDevice quiet_device_;
  platform::PendingSaves pending_;
  Session session_;
  watch::ReplayRoom room_;
  paint::Graphics graphics_;
  std::optional<ReadyPlan> ready_;  // once the boot has made the sprite fonts
  ScriptConsole console_;
  platform::sdl::FixedStepClock clock_;
  platform::sdl::MusicLevels music_levels_;
  Uint64 last_ = 0;
  bool away_ = false;
  bool ended_ = false;
  bool painted_ = false;
  bool menu_painted_ = false;
  int words_revision_ = -1;  // of the words the pictures are lettered in
  // An idle menu's breathing title repaints the canvas about twenty times a second.
  BreathPace breath_{50};
  bool sound_asked_ = false;
  std::unique_ptr<platform::Audio> opened_sound_;  // to attach on the next frame
};

}  // namespace app
