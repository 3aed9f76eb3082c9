// The platform's own screens, drawn in-game: the store rating prompt and the two game-services
// screens.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene_geometry.hpp"
#include "platform/services.hpp"
#include "screens/name_choice.hpp"
#include "screens/platform_screens.hpp"

namespace screens {

namespace {
constexpr std::uint32_t kInk = 0x4A2A12;

std::string percent_text(double percent) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f%%", percent);
  return buffer;
}

// Breaks a message into lines of at most `width` characters, at spaces.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The ten achievements, in the order they are earned, with the picture each shows.
struct AchievementShown {
  const char* id;
  const char* name;
  const char* sprite;
  int frame;
  double scale;
};

constexpr AchievementShown kAchievementsShown[] = {
    {"ach_recipe4", "Pizza", "comida_iconos", 4, 1.2},
    {"ach_recipe5", "Hot Dog", "comida_iconos", 5, 1.2},
    {"ach_recipe6", "Sushi", "comida_iconos", 6, 1.2},
    {"ach_recipe7", "Spaghetti", "comida_iconos", 7, 1.2},
    {"ach_recipe8", "Ice Cream", "comida_iconos", 8, 1.2},
    {"ach_recipe9", "Taco", "comida_iconos", 9, 1.2},
    {"ach_recipe10", "Cake", "comida_iconos", 10, 1.2},
    {"ach_recipe11", "Roast Chicken", "comida_iconos", 11, 1.2},
    {"ach_recipe12", "Pancakes", "comida_iconos", 12, 1.2},
    {"ach_game_completed", "All 20 days served", "btn_achievements", 0, 0.5},
};

constexpr const char* kRatingBoard = "modal_rating";
constexpr const char* kAchievementsBoard = "pantalla_logros";
constexpr const char* kLeaderboardsBoard = "pantalla_marcadores";
constexpr const char* kLock = "candado";
}  // namespace

std::vector<std::string> rating_prompt_pictures() {
  return {kRatingBoard};
}

std::vector<std::string> achievements_pictures() {
  std::vector<std::string> pictures{kAchievementsBoard, kLock};
  for (const auto& a : kAchievementsShown) pictures.emplace_back(a.sprite);
  return pictures;
}

std::vector<std::string> leaderboards_pictures() {
  return {kLeaderboardsBoard};
}

void rating_prompt(engine::World& world, const std::string& message, const std::string& accept,
                   const std::string& decline, const std::string& link) {
  world.record_event("prompt", {{"message", message}, {"accept", accept}, {"decline", decline}});
  engine::Overlay o;
  o.name = "rating";
  o.sprite = kRatingBoard;
  const auto lines = wrapped(message, 30);
  double y = 205 - 17.0 * static_cast<double>(lines.size() - 1);
  for (const auto& line : lines) {
    o.labels.push_back({line, engine::kSceneCentreX, y, 26, kInk});
    y += 34;
  }
  o.labels.push_back({accept, 307, 320, 26, 0xFFFFFF});
  o.labels.push_back({decline, 547, 320, 26, 0xFFFFFF});
  // A finger high, a little more than the buttons drawn on the board.
  constexpr double kTop = 320 - engine::kFingerSize / 2, kBottom = 320 + engine::kFingerSize / 2;
  o.buttons = {{207, kTop, 407, kBottom, link}, {447, kTop, 647, kBottom, ""}};
  world.open_overlay(std::move(o));
}

namespace {
constexpr std::uint32_t kMuted = 0x9A8A7A;
constexpr std::uint32_t kDone = 0x2E8B3E;
constexpr double kCloseHintY = 424;

engine::Overlay services_screen(std::string name, std::string sprite) {
  engine::Overlay o;
  o.name = std::move(name);
  o.sprite = std::move(sprite);
  o.close_on_any_tap = true;
  o.labels.push_back({"tap to close", engine::kSceneCentreX, kCloseHintY, 18, kInk});
  return o;
}

std::string number_text(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

constexpr double kOfflineY = 112;

// A server was asked for but has not answered: what shows is this device's own.
void say_offline(engine::Overlay& o, const std::string& what, double y = kOfflineY) {
  o.labels.push_back(
      {"Offline: " + what + " on this device", engine::kSceneCentreX, y, 17, kMuted});
}

// A player without a name shows as the start of their id; a long name is cut.
std::string shown_name(const platform::BoardRow& row) {
  constexpr std::size_t kLongest = 16;
  if (row.name.empty()) return "player " + row.player.substr(0, 6);
  return row.name.size() > kLongest ? row.name.substr(0, kLongest - 1) + "." : row.name;
}

// Rank, name, total and the tick of a day the server re-ran, for the best few, in two columns of
// three cells, each a tap box a finger finds (64 scene px tall): a tap watches that player's best
// day. This player's own row in green, in the last cell when it is further down.
void online_board_rows(engine::Overlay& o, const platform::OnlineBoard& board) {
  o.labels.push_back(
      {"Everyone's best totals: tap one to watch", engine::kSceneCentreX, 132, 20, kMuted});
  if (board.top.empty()) {
    o.labels.push_back({"No scores yet: finish a day!", engine::kSceneCentreX, 250, 24, kInk});
    return;
  }
  constexpr std::size_t kCells = 6;
  // A row apart from the next, so a tap on the line between them is nobody's.
  constexpr double kTop = 144, kHeight = 64, kPitch = kHeight + 2, kWidth = 300;
  constexpr double kLeft[] = {117, 437};
  std::vector<const platform::BoardRow*> shown;
  for (std::size_t r = 0; r < std::min(kCells, board.top.size()); ++r) {
    shown.push_back(&board.top[r]);
  }
  const auto mine = [&](const platform::BoardRow& row) {
    return board.me && board.me->player == row.player;
  };
  const bool me_shown =
      std::any_of(shown.begin(), shown.end(), [&](auto* row) { return mine(*row); });
  // Off the board until a ranked day is completed: no rank to show.
  if (board.me && board.me->rank > 0 && !me_shown) {
    if (shown.size() == kCells) shown.pop_back();
    shown.push_back(&*board.me);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const platform::BoardRow& row = *shown[i];
    const double left = kLeft[i / 3];
    const double top = kTop + static_cast<double>(i % 3) * kPitch;
    const std::uint32_t ink = mine(row) ? kDone : kInk;
    o.labels.push_back({std::to_string(row.rank) + ".", left + 28, top + 32, 22, ink});
    o.labels.push_back({shown_name(row), left + 160, top + 20, 20, ink});
    o.labels.push_back({number_text(row.total), left + 160, top + 44, 18, ink});
    if (row.verified) o.labels.push_back({"\u221a", left + 276, top + 32, 20, kDone});
    o.buttons.push_back({left, top, left + kWidth, top + kHeight, "", [row](engine::World& w) {
                           w.record_event("services", {{"call", std::string("fetch_replay")}});
                           w.platform().services->fetch_replay(row);
                         }});
  }
}

// Beneath the board: the player's name, and a tap on it offers others.
void name_button(engine::Overlay& o, const platform::Services& services) {
  constexpr double kY = 374;
  const std::string chosen = services.player_name();
  const std::string name = chosen.empty() ? "none yet" : chosen;
  o.labels.push_back(
      {"Your name: " + name + " (tap to choose)", engine::kSceneCentreX, kY, 17, kMuted});
  // A finger high, between the board's last row of cells and the closing hint.
  constexpr double kTop = kY - engine::kFingerSize / 2;
  o.buttons.push_back({227, kTop, 627, kTop + engine::kFingerSize, "", show_name_choice});
}
}  // namespace

void show_services_note(engine::World& world, const std::string& text) {
  engine::Overlay o = services_screen("services_note", kLeaderboardsBoard);
  o.labels.push_back({text, engine::kSceneCentreX, 240, 24, kInk});
  world.open_overlay(std::move(o));
}

// All ten, two columns of five: picture, name, and how far along (locked until begun).
void show_achievements(engine::World& world) {
  if (!world.services_available()) return;
  world.record_event("services", {{"call", std::string("show_achievements")}});
  std::map<std::string, double> progress;
  for (const auto& a : world.platform().services->achievements()) progress[a.id] = a.percent;
  engine::Overlay o = services_screen("achievements", kAchievementsBoard);
  if (world.platform().services->server_configured() &&
      !world.platform().services->achievements_online()) {
    say_offline(o, "achievements");
  }
  int i = 0;
  for (const auto& a : kAchievementsShown) {
    const double column_x = i < 5 ? 128 : 440;  // inside the card, clear of its edge
    const double y = 150 + (i % 5) * 49;
    const auto it = progress.find(TRAYRUSH_ACHIEVEMENT_PREFIX + std::string(a.id));
    const double percent = it == progress.end() ? 0 : it->second;
    const bool earned = percent >= 100;
    o.pictures.push_back({a.sprite, a.frame, column_x + 24, y, a.scale, percent > 0 ? 1.0 : 0.3});
    if (!earned) o.pictures.push_back({kLock, 0, column_x + 40, y + 12, 1, 1});
    o.labels.push_back({a.name, column_x + 170, y - 9, 19, percent > 0 ? kInk : kMuted});
    const bool recipe = std::string(a.sprite) == "comida_iconos";
    const std::string status = earned        ? (recipe ? "new recipe: unlocked" : "unlocked")
                               : percent > 0 ? percent_text(percent)
                                             : "locked";
    o.labels.push_back({status, column_x + 170, y + 13, 16, earned ? kDone : kMuted});
    ++i;
  }
  world.open_overlay(std::move(o));
}

// The server's board while it answers; else the best total, then this player's totals: the
// latest first beside the best first.
void show_leaderboards(engine::World& world) {
  if (!world.services_available()) return;
  world.record_event("services", {{"call", std::string("show_leaderboards")}});
  engine::Overlay o = services_screen("leaderboards", kLeaderboardsBoard);
  const platform::Services& services = *world.platform().services;
  if (const auto online = services.online_board()) {
    online_board_rows(o, *online);
    name_button(o, services);
    world.open_overlay(std::move(o));
    return;
  }
  // Beneath the scores, where the online board has the name: the ribbon covers the top.
  if (services.server_configured()) say_offline(o, "scores", 372);
  const auto boards = services.leaderboards();
  const auto board = std::find_if(boards.begin(), boards.end(),
                                  [](const auto& e) { return e.board == TRAYRUSH_LEADERBOARD_ID; });
  if (board == boards.end()) {
    o.labels.push_back({"No scores yet: finish a day!", engine::kSceneCentreX, 250, 24, kInk});
    world.open_overlay(std::move(o));
    return;
  }
  o.labels.push_back({"Best total score", engine::kSceneCentreX, 138, 20, kMuted});
  o.labels.push_back({number_text(board->best), engine::kSceneCentreX, 170, 36, kInk});
  std::vector<double> latest = board->history;
  if (latest.empty()) latest.push_back(board->best);
  std::vector<double> best = latest;
  std::sort(best.begin(), best.end(), std::greater<>());
  constexpr size_t kRows = 5;
  const struct {
    const char* title;
    const std::vector<double>& values;
    double x;
  } columns[] = {{"Latest", latest, 277}, {"Your best", best, 577}};
  for (const auto& c : columns) {
    o.labels.push_back({c.title, c.x, 212, 20, kMuted});
    for (size_t r = 0; r < std::min(kRows, c.values.size()); ++r) {
      const double y = 242 + static_cast<double>(r) * 28;
      o.labels.push_back({std::to_string(r + 1) + ".   " + number_text(c.values[r]), c.x, y, 22,
                          r == 0 ? kInk : kMuted});
    }
  }
  world.open_overlay(std::move(o));
}

}  // namespace screens
