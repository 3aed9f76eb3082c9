#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "replay/replay.hpp"

namespace replay {

// The newest days kept; a day number's best completed day is kept besides, however old.
inline constexpr std::size_t kKeptReplays = 50;
inline constexpr const char* kReplayExtension = ".trayrush-replay";

// One kept day, as the list shows it.
struct KeptReplay {
  std::filesystem::path file;
  std::time_t written = 0;  // from its name, in UTC
  int day = 0;
  double points = 0;
  bool completed = false;
};

// The folder of kept replays (`replays/` beside the saved game). Each day is a file of its own,
// named by when it was written (YYYYMMDD-HHMMSS-dayNN, UTC), written whole or not at all.
class Shelf {
 public:
  using Clock = std::function<std::time_t()>;
  explicit Shelf(std::filesystem::path folder, platform::Log* log = nullptr,
                 std::size_t keep = kKeptReplays, Clock clock = {});

  // Writes the day and lets the oldest go past the count. A folder that cannot be made or
  // written to (a full disk) loses this replay with one line in the log; it never throws.
  std::optional<std::filesystem::path> keep(const Replay& replay);
  // Every kept day, newest first. Files that are not replays are passed over (and never pruned).
  std::vector<KeptReplay> list() const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void prune();
  void say(const std::string& line) const;

  std::filesystem::path folder_;
  platform::Log* log_;
  std::size_t keep_;
  Clock clock_;
};

}  // namespace replay
