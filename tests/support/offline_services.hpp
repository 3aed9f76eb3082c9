#pragma once

#include <string>
#include <vector>

#include "platform/services.hpp"

namespace testing_support {

// A server asked for that has not answered: this device's achievements, said to be so.
class OfflineServices final : public platform::Services {
 public:
  explicit OfflineServices(platform::Services& own) : own_(own) {}
  void sign_in() override {}
  bool available() const override { return true; }
  void post_achievement(const std::string&, double) override {}
  void post_score(const std::string&, double) override {}
  std::vector<platform::AchievementProgress> achievements() const override {
    return own_.achievements();
  }
  std::vector<platform::LeaderboardEntry> leaderboards() const override {
    return own_.leaderboards();
  }
  bool server_configured() const override { return true; }

 private:
  platform::Services& own_;
};

}  // namespace testing_support
