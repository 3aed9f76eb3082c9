/*
 * Merges the command line's settings, the player's saved ones and the system's languages into the
 * one presentation the game shows. The saved copy and the command line's overrides are kept apart:
 * presentation() lays the overrides on top for each reader, and choose() drops an override once
 * the player changes that setting. A changed language goes back through pick_language().
 */
#include "app/player_choices.hpp"

#include "platform/data_folders.hpp"

namespace app {

PlayerChoices::PlayerChoices(const LanguageSources& sources, platform::PresentationFile file,
                             platform::Log* log)
    : sources_(sources),
      file_(std::move(file)),
      presentation_(file_.load()),
      translator_(sources.catalogues, log) {
  pick_language();
}

void PlayerChoices::pick_language() {
  std::vector<std::string> wanted;
  // A language from the command line is the whole list; without one, the player's own goes ahead
  // of the system's.
  if (sources_.command_line) {
    wanted.push_back(*sources_.command_line);
  } else {
    if (!presentation_.language.empty()) wanted.push_back(presentation_.language);
    wanted.insert(wanted.end(), sources_.system.begin(), sources_.system.end());
  }
  translator_.choose(wanted);
}

platform::Presentation PlayerChoices::presentation() const {
  platform::Presentation shown = presentation_;
  if (sources_.subtitles) shown.subtitles = *sources_.subtitles;
  if (sources_.reduced_motion) shown.reduced_motion = *sources_.reduced_motion;
  return shown;
}

void PlayerChoices::choose(const platform::Presentation& presentation) {
  // A choice made in the game outranks the command line's from then on; a switch flipped
  // leaves the language playing as it is, and the file keeps the player's own choices only.
  const platform::Presentation shown = this->presentation();
  const bool new_language = presentation.language != presentation_.language;
  presentation_.language = presentation.language;
  // Compared with what was shown, not with what is stored: with subtitles forced on over a stored
  // off, a choice that still says on changes nothing, while one that says off stores off and ends
  // the override.
  if (presentation.subtitles != shown.subtitles) {
    presentation_.subtitles = presentation.subtitles;
    sources_.subtitles.reset();
  }
  if (presentation.reduced_motion != shown.reduced_motion) {
    presentation_.reduced_motion = presentation.reduced_motion;
    sources_.reduced_motion.reset();
  }
  file_.save(presentation_);
  if (!new_language) return;
  sources_.command_line.reset();
  pick_language();
}

std::filesystem::path catalogue_dir(const std::vector<std::filesystem::path>& roots) {
  const auto found = platform::find_data(roots, "locale");
  return found.found ? *found.found : std::filesystem::path("locale");
}

}  // namespace app
