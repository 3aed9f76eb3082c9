#include "server/achievements.hpp"

#include "core/day_table.hpp"

namespace server {

namespace {

// Completing a day unlocks the dishes of the next day; each dish from the fourth on has its
// achievement, and finishing the last day has one of its own.
constexpr int kFirstAchievementDish = 4;

}  // namespace

const std::vector<std::string>& achievement_ids() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> list;
    for (size_t dish = kFirstAchievementDish; dish < core::kUnlockDay.size(); ++dish) {
      list.push_back("ach_recipe" + std::to_string(dish));
    }
    list.emplace_back("ach_game_completed");
    return list;
  }();
  return ids;
}

std::string achievement_for_day(int day) {
  if (day == static_cast<int>(core::kDayTable.size()) - 1) return "ach_game_completed";
  for (size_t dish = kFirstAchievementDish; dish < core::kUnlockDay.size(); ++dish) {
    if (core::kUnlockDay[dish] == day + 1) return "ach_recipe" + std::to_string(dish);
  }
  return "";
}

}  // namespace server
