#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/services.hpp"

namespace platform {

// Achievements and leaderboards kept on this device, in a file beside the saved data.
class LocalServices final : public Services {
 public:
  LocalServices(std::filesystem::path file, bool enabled, Log* log);

  void sign_in() override;
  bool available() const override { return enabled_ && signed_in_; }
  void post_achievement(const std::string& id, double percent) override;
  void post_score(const std::string& board, double value) override;
  std::vector<AchievementProgress> achievements() const override;
  std::vector<LeaderboardEntry> leaderboards() const override;

 private:
  void load();
  void save();

  std::filesystem::path file_;
  bool enabled_;
  bool signed_in_ = false;
  Log* log_;
  std::map<std::string, double> achievements_;
  std::map<std::string, double> best_;
};

}  // namespace platform
