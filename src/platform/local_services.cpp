#include "platform/local_services.hpp"

#include <SimpleIni.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform {

LocalServices::LocalServices(std::filesystem::path file, bool enabled, Log* log)
    : file_(std::move(file)), enabled_(enabled), log_(log) {}

void LocalServices::sign_in() {
  if (!enabled_) return;
  signed_in_ = true;
  load();
}

void LocalServices::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  CSimpleIniA ini;
  if (ini.LoadFile(file_.c_str()) < 0) {
    if (log_) log_->line("services: cannot read " + file_.string() + ", starting afresh");
    return;
  }
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys("achievements", keys);
  for (const auto& k : keys) {
    achievements_[k.pItem] = std::strtod(ini.GetValue("achievements", k.pItem, "0"), nullptr);
  }
  keys.clear();
  ini.GetAllKeys("leaderboards", keys);
  for (const auto& k : keys) {
    best_[k.pItem] = std::strtod(ini.GetValue("leaderboards", k.pItem, "0"), nullptr);
  }
}

void LocalServices::save() {
  CSimpleIniA ini;
  char text[64];
  for (const auto& [id, percent] : achievements_) {
    std::snprintf(text, sizeof text, "%.17g", percent);
    ini.SetValue("achievements", id.c_str(), text);
  }
  for (const auto& [board, best] : best_) {
    std::snprintf(text, sizeof text, "%.17g", best);
    ini.SetValue("leaderboards", board.c_str(), text);
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto temporary = std::filesystem::path(file_.string() + ".tmp");
  if (ini.SaveFile(temporary.c_str()) < 0) {
    if (log_) log_->line("services: cannot write " + temporary.string());
    return;
  }
  std::filesystem::rename(temporary, file_, ec);
}

void LocalServices::post_achievement(const std::string& id, double percent) {
  if (!available()) return;
  auto& kept = achievements_[id];
  kept = std::max(kept, percent);
  save();
}

void LocalServices::post_score(const std::string& board, double value) {
  if (!available()) return;
  auto it = best_.find(board);
  if (it == best_.end() || value > it->second) best_[board] = value;
  save();
}

std::vector<AchievementProgress> LocalServices::achievements() const {
  std::vector<AchievementProgress> out;
  for (const auto& [id, percent] : achievements_) out.push_back({id, percent});
  return out;
}

std::vector<LeaderboardEntry> LocalServices::leaderboards() const {
  std::vector<LeaderboardEntry> out;
  for (const auto& [board, best] : best_) out.push_back({board, best});
  return out;
}

}  // namespace platform
