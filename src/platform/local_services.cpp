/*
 * Keeps the posted percentages, best scores and recent scores in maps and saves after each
 * accepted post. A post changes the maps, then save() takes the lock, merges what the file holds
 * now, adds the pending posts and writes everything out, so copies of the game that take turns on
 * the file keep each other's posts. Posts made before sign_in() are dropped.
 */
#include "platform/local_services.hpp"

#include <SimpleIni.h>

#include <algorithm>

#include "platform/saved_file.hpp"

namespace platform {

namespace {
bool is_percent(double v) {
  return v >= 0 && v <= 100;
}
bool is_score(double v) {
  return v >= 0;
}

// Folds A to Z only and ignores the locale, so the order of keys does not vary from one machine to
// another.
char fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The game's spelling of a key replaces the one the file had.
template <typename Value>
void respell(KeyMap<Value>& map, const std::string& key) {
  // Looking up with [] finds the entry but leaves its key alone, so the node is taken out, renamed
  // and put back with its value: "daily" becomes "Daily". The two spellings are equal to KeyLess,
  // so no other entry can be in the way.
  auto it = map.find(key);
  if (it == map.end() || it->first == key) return;
  auto node = map.extract(it);
  node.key() = key;
  map.insert(std::move(node));
}

// Keeps the larger of what is held and what the file says; a value out of range counts as missing.
void merge_section(const CSimpleIniA& ini, const char* section, bool (*valid)(double),
                   KeyMap<double>& into) {
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys(section, keys);
  for (const auto& k : keys) {
    const auto value = parse_saved_number(ini.GetValue(section, k.pItem, nullptr));
    if (!value || !valid(*value)) continue;
    const auto it = into.find(k.pItem);
    // With 60 held, 75 in the file wins and 50 does not. An entry already in the map keeps its
    // spelling, since [] finds it whatever the case.
    if (it == into.end() || *value > it->second) into[k.pItem] = *value;
  }
}

constexpr size_t kHistoryKept = 10;

// A board's history: its posts, newest first, separated by spaces; a bad entry is left out.
std::vector<double> parse_history(const char* text) {
  std::vector<double> out;
  std::string all = text ? text : "";
  size_t start = 0;
  // The limit counts good entries only: "12 -5 9" gives 12 and 9.
  while (start < all.size() && out.size() < kHistoryKept) {
    size_t end = all.find(' ', start);
    if (end == std::string::npos) end = all.size();
    const auto value = parse_saved_number(all.substr(start, end - start).c_str());
    if (value && is_score(*value)) out.push_back(*value);
    start = end + 1;
  }
  return out;
}

std::string history_text(const std::vector<double>& history) {
  std::string out;
  for (double v : history) {
    if (!out.empty()) out += ' ';
    out += format_saved_number(v);
  }
  return out;
}

std::filesystem::path lock_of(const std::filesystem::path& file) {
  // A file of its own, because a save puts a new data file in place of the old one, and a lock on
  // the old one would no longer keep another copy out.
  return file.string() + ".lock";
}
}  // namespace

bool KeyLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return fold(x) < fold(y); });
}

LocalServices::LocalServices(std::optional<std::filesystem::path> file, bool enabled, Log* log)
    : file_(std::move(file)), enabled_(enabled), warnings_(log) {}

std::unique_ptr<FileLock> LocalServices::lock_file() {
  auto lock = std::make_unique<FileLock>(lock_of(*file_), patience_.next_wait());
  patience_.learn(*lock);
  if (lock->held()) {
    remove_left_temporaries(*file_);
  } else {
    warnings_.line("services: " + lock->problem());
  }
  return lock;
}

void LocalServices::sign_in() {
  if (!enabled_) return;
  signed_in_ = true;
  if (!file_) return;
  const auto lock = lock_file();
  merge_file();
}

bool LocalServices::merge_file() {
  const SavedFileText file = read_saved_file(*file_);
  if (file.state == SavedFileText::State::Unreadable) {
    // Stays set for the rest of the run, so later posts skip the file altogether.
    keep_file_ = true;
    warnings_.line("services: cannot read " + file_->string() + " (" + file.problem +
                   "): keeping this run's posts in memory and leaving the file as it is");
    return false;
  }
  CSimpleIniA ini;
  if (file.state == SavedFileText::State::Read && ini.LoadData(file.text) < 0) {
    warnings_.line("services: " + file_->string() + " is damaged, starting afresh");
    // True lets save() go on and replace the damaged file with what is in memory.
    return true;
  }
  merge_section(ini, "achievements", is_percent, achievements_);
  merge_section(ini, "leaderboards", is_score, best_);
  // Every post writes through, so the file's history is the whole one.
  CSimpleIniA::TNamesDepend boards;
  ini.GetAllKeys("history", boards);
  for (const auto& k : boards) history_[k.pItem] = parse_history(ini.GetValue("history", k.pItem));
  return true;
}

void LocalServices::take_pending_posts() {
  for (const auto& [board, value] : pending_) {
    auto& h = history_[board];
    // Pending posts run oldest first, so putting each at the front leaves the newest first: 50
    // then 60 on a history of 40 gives 60, 50, 40.
    h.insert(h.begin(), value);
    if (h.size() > kHistoryKept) h.resize(kHistoryKept);
  }
  pending_.clear();
}

void LocalServices::save() {
  if (!file_ || keep_file_) {
    take_pending_posts();
    return;
  }
  const auto lock = lock_file();
  const bool merged = merge_file();
  // Has to follow the merge, which overwrites history_ with the file's lists and would wipe out
  // posts added before it.
  take_pending_posts();
  if (!merged) return;
  CSimpleIniA ini;
  for (const auto& [id, percent] : achievements_) {
    ini.SetValue("achievements", id.c_str(), format_saved_number(percent).c_str());
  }
  for (const auto& [board, best] : best_) {
    ini.SetValue("leaderboards", board.c_str(), format_saved_number(best).c_str());
  }
  for (const auto& [board, history] : history_) {
    if (!history.empty()) ini.SetValue("history", board.c_str(), history_text(history).c_str());
  }
  std::string data;
  if (ini.Save(data) < 0) {
    warnings_.line("services: cannot encode the file");
  } else if (const auto error = replace_file(*file_, data)) {
    warnings_.line("services: " + *error);
  }
}

void LocalServices::post_achievement(const std::string& id, double percent) {
  if (!available()) return;
  respell(achievements_, id);
  auto& kept = achievements_[id];
  // Progress never falls: 40 followed by 25 stays 40.
  kept = std::max(kept, percent);
  save();
}

void LocalServices::post_score(const std::string& board, double value) {
  if (!available()) return;
  respell(best_, board);
  respell(history_, board);
  auto it = best_.find(board);
  if (it == best_.end() || value > it->second) best_[board] = value;
  pending_.emplace_back(board, value);
  save();
}

std::vector<AchievementProgress> LocalServices::achievements() const {
  std::vector<AchievementProgress> out;
  for (const auto& [id, percent] : achievements_) out.push_back({id, percent});
  return out;
}

std::vector<LeaderboardEntry> LocalServices::leaderboards() const {
  std::vector<LeaderboardEntry> out;
  // Boards are listed from best_, so one that has only a history in the file is left out.
  for (const auto& [board, best] : best_) {
    const auto h = history_.find(board);
    out.push_back({board, best, h == history_.end() ? std::vector<double>{} : h->second});
  }
  return out;
}

}  // namespace platform
