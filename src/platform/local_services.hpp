#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_lock.hpp"
#include "platform/log.hpp"
#include "platform/once_log.hpp"
#include "platform/services.hpp"

namespace platform {

// Orders services' keys as their file compares them: without regard to (ASCII) case.
struct KeyLess {
  bool operator()(const std::string& a, const std::string& b) const;
};
template <typename Value>
using KeyMap = std::map<std::string, Value, KeyLess>;

// Achievements and leaderboards kept on this device, in a file beside the saved data. Without a
// file they live in memory only.
class LocalServices final : public Services {
 public:
  LocalServices(std::optional<std::filesystem::path> file, bool enabled, Log* log);

  void sign_in() override;
  bool available() const override { return enabled_ && signed_in_; }
  void post_achievement(const std::string& id, double percent) override;
  void post_score(const std::string& board, double value) override;
  std::vector<AchievementProgress> achievements() const override;
  std::vector<LeaderboardEntry> leaderboards() const override;

 private:
  // Takes in what the file holds (another copy of the game may have posted too); false when the
  // file exists but cannot be read.
  bool merge_file();
  void save();
  // Puts this run's posts, not yet in the file, at the head of their boards' histories.
  void take_pending_posts();
  // The file's lock, waited for as patience_ says; a lock not had is said, and once it is held
  // the temporaries of saves cut short are cleared away.
  std::unique_ptr<FileLock> lock_file();

  std::optional<std::filesystem::path> file_;
  bool enabled_;
  bool signed_in_ = false;
  bool keep_file_ = false;  // it could not be read, so nothing may replace it
  OnceLog warnings_;
  LockPatience patience_;
  // Keys keep the spelling the game last posted with, else the file's.
  KeyMap<double> achievements_;
  KeyMap<double> best_;
  KeyMap<std::vector<double>> history_;  // newest first
  std::vector<std::pair<std::string, double>> pending_;
};

}  // namespace platform
