#pragma once

#include <string>
#include <vector>

namespace platform {

struct AchievementProgress {
  std::string id;
  double percent = 0;
};

struct LeaderboardEntry {
  std::string board;
  double best = 0;
  std::vector<double> history;  // this player's posts, newest first
};

// Achievements and leaderboards.
class Services {
 public:
  virtual ~Services() = default;
  virtual void sign_in() = 0;
  virtual bool available() const = 0;
  virtual void post_achievement(const std::string& id, double percent) = 0;
  virtual void post_score(const std::string& board, double value) = 0;
  // What the in-game screens show.
  virtual std::vector<AchievementProgress> achievements() const = 0;
  virtual std::vector<LeaderboardEntry> leaderboards() const = 0;
};

}  // namespace platform
