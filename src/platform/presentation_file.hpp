#pragma once

#include <filesystem>
#include <optional>

#include "platform/log.hpp"
#include "platform/once_log.hpp"
#include "platform/pending_saves.hpp"
#include "platform/presentation.hpp"
#include "platform/write_through.hpp"

namespace platform {

// The player's presentation choices in "settings.ini" beside the saved game, kept apart from the
// saved data's file and its keys. Written as that file is: under its lock, replaced whole, then
// the save hook (and, with `pending`, made again on the files as read back).
class PresentationFile {
 public:
  PresentationFile(std::optional<std::filesystem::path> folder, Log* log, SavedHook saved = {},
                   PendingSaves* pending = nullptr);

  // The defaults where there is no file, or a value is missing or damaged.
  Presentation load();
  void save(const Presentation& presentation);

  static constexpr const char* kName = "settings.ini";

 private:
  void write(const Presentation& presentation);

  std::optional<std::filesystem::path> folder_;
  OnceLog warnings_;
  SavedHook saved_;
  PendingSaves* pending_;
};

}  // namespace platform
