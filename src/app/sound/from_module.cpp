// The window module's sound comes from a module of its own, loaded only when the sound device
// opens (after the first frame): SDL_mixer brings forty libraries.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "app/module_file.hpp"
#include "app/window_sound.hpp"
#include "platform/headless/headless.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {
using OpenSound = platform::Audio* (*)(const fs::path*, platform::Log*, platform::MixGroups*);

// The sound module sits beside this module, wherever that was loaded from; never found through
// a search path.
fs::path sound_module() {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&sound_module), &self) == 0 || !self.dli_fname) return {};
  return fs::path(self.dli_fname).parent_path() / TRAYRUSH_AUDIO_MODULE;
}

std::unique_ptr<platform::Audio> silent(platform::Log& log, const std::string& why) {
  log.line("no sound: " + why + ": the game plays silent");
  return std::make_unique<platform::headless::SilentAudio>();
}
}  // namespace

std::unique_ptr<platform::Audio> open_sound(const fs::path& sound_dir, platform::Log& log,
                                            platform::MixGroups groups) {
  const fs::path path = sound_module();
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    return silent(log, "the sound part of the game is missing (looked for " + path.string() + ")");
  }
  if (const std::string fault = module_file_fault(path); !fault.empty())
    return silent(log, "the sound part of the game " + path.string() + " is " + fault);
  // Kept for the whole run, as the window module is.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module)
    return silent(log, std::string("cannot load the sound part of the game: ") + dlerror());
  const auto open = reinterpret_cast<OpenSound>(dlsym(module, "trayrush_open_sound"));
  if (!open) return silent(log, path.string() + " is not the game's sound part");
  return std::unique_ptr<platform::Audio>(open(&sound_dir, &log, &groups));
}

}  // namespace app
