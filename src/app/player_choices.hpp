#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/presentation_choices.hpp"
#include "platform/presentation_file.hpp"
#include "platform/translator.hpp"

namespace app {

// Where the language comes from, first that has a catalogue: the command line's, then the one
// the player chose (settings.ini), then the system's (the desktop's locale, the browser's list).
// The command line's switches likewise stand over the player's until the player flips them.
struct LanguageSources {
  std::optional<std::string> command_line;
  std::optional<bool> subtitles, reduced_motion;
  std::vector<std::string> system;
  std::filesystem::path catalogues;  // <code>.mo each
};

// The player's presentation, kept in settings.ini, and the words it picks.
class PlayerChoices final : public platform::PresentationChoices {
 public:
  PlayerChoices(const LanguageSources& sources, platform::PresentationFile file,
                platform::Log* log);

  platform::Presentation presentation() const override;
  std::vector<std::string> languages() const override { return translator_.languages(); }
  void choose(const platform::Presentation& presentation) override;

  const platform::Translator& words() const { return translator_; }

 private:
  void pick_language();

  LanguageSources sources_;
  platform::PresentationFile file_;
  platform::Presentation presentation_;
  platform::Translator translator_;
};

// The catalogues' folder: "locale" in the first of the game's data folders that has one.
std::filesystem::path catalogue_dir(const std::vector<std::filesystem::path>& roots);

}  // namespace app
