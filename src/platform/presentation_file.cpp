/*
 * Loads and saves the player's choices as keys in one section of an INI file. A load starts from
 * the defaults and lays over them what it can read. A save reads the present file, sets its own
 * three keys and replaces the file, then queues the same write for repeating and calls the hook,
 * where these were given. Without a folder, a load gives the defaults and a save does nothing.
 */
#include "platform/presentation_file.hpp"

#include <SimpleIni.h>

#include <cctype>

#include "platform/saved_file.hpp"

namespace platform {

namespace {
constexpr const char* kSection = "presentation";

// A code is letters, digits, '_' and '@': anything else was not written by the game.
bool plausible_code(const std::string& code) {
  // An empty code passes the checks too, and stands for the system's choice.
  if (code.size() > 16) return false;
  for (char c : code) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '@') return false;
  }
  return true;
}

bool flag(const CSimpleIniA& ini, const char* key) {
  const char* v = ini.GetValue(kSection, key, "0");
  // Anything but exactly "1" reads as off, a missing key included.
  return std::string(v) == "1";
}
}  // namespace

PresentationFile::PresentationFile(std::optional<std::filesystem::path> folder, Log* log,
                                   SavedHook saved, PendingSaves* pending)
    : folder_(std::move(folder)), warnings_(log), saved_(std::move(saved)), pending_(pending) {}

Presentation PresentationFile::load() {
  Presentation p;
  if (!folder_) return p;
  // Replaced whole by every writer, so it reads whole without the lock.
  const auto path = *folder_ / kName;
  const SavedFileText file = read_saved_file(path);
  if (file.state == SavedFileText::State::Unreadable) {
    warnings_.line("settings: cannot read " + path.string() + " (" + file.problem +
                   "): the system's language and the defaults");
    return p;
  }
  if (file.state == SavedFileText::State::Missing) return p;
  CSimpleIniA ini;
  if (ini.LoadData(file.text) < 0) {
    warnings_.line("settings: " + path.string() + " is damaged, using the defaults");
    return p;
  }
  const std::string language = ini.GetValue(kSection, "language", "");
  if (plausible_code(language)) p.language = language;
  p.subtitles = flag(ini, "subtitles");
  p.reduced_motion = flag(ini, "reduced_motion");
  return p;
}

// Needs a folder: save() checks for one before it writes or queues this.
void PresentationFile::write(const Presentation& p) {
  const auto path = *folder_ / kName;
  FileLock lock(path.string() + ".lock", std::chrono::milliseconds(200));
  // Temporaries are cleared only under the lock, since without it one may belong to a writer still
  // at work.
  if (lock.held()) remove_left_temporaries(path);
  CSimpleIniA ini;
  const SavedFileText file = read_saved_file(path);
  if (file.state == SavedFileText::State::Unreadable) {
    warnings_.line("settings: cannot read " + path.string() + ": leaving it as it is");
    // Writing now would drop whatever keys the unread file holds.
    return;
  }
  // Keys another version of the game wrote stay.
  if (file.state == SavedFileText::State::Read) ini.LoadData(file.text);
  ini.SetValue(kSection, "language", p.language.c_str());
  ini.SetValue(kSection, "subtitles", p.subtitles ? "1" : "0");
  ini.SetValue(kSection, "reduced_motion", p.reduced_motion ? "1" : "0");
  std::string text;
  if (ini.Save(text) < 0) {
    warnings_.line("settings: cannot encode the file");
  } else if (const auto error = replace_file(path, text)) {
    warnings_.line("settings: " + *error);
  }
}

void PresentationFile::save(const Presentation& p) {
  if (!folder_) return;
  write(p);
  // The choices are captured by copy, as the queue may run this long after the call. It captures
  // this as well, so the object must stay alive and in place while the queue can still run it.
  if (pending_) pending_->add([this, p] { write(p); });
  if (saved_) saved_();
}

}  // namespace platform
