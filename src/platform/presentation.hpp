#pragma once

#include <string>

namespace platform {

// How the player wants the game shown and heard. None of it reaches the rules, a replay or the
// dump: it changes words, pictures and motion on the way to the screen only.
struct Presentation {
  // A catalogue's code ("es", "pt_BR", "en@long"); empty means the system's choice.
  std::string language;
  // The voices' words are shown always when the sound is off; this adds them with sound on.
  bool subtitles = false;
  // Calm, brief versions of the decorative motion (sparkles, the title's breath, bursts).
  bool reduced_motion = false;
};

}  // namespace platform
