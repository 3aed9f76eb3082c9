// The platform's own screens, drawn in-game: the store rating prompt and the two game-services
// screens.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/constants.hpp"
#include "engine/scene_geometry.hpp"
#include "platform/services.hpp"
#include "platform/words.hpp"
#include "screens/name_choice.hpp"
#include "screens/platform_screens.hpp"

namespace screens {

namespace {
constexpr std::uint32_t kInk = 0x4A2A12;
// How wide a line may be on each board, and a name in an achievements column; a longer
// translation is lettered smaller.
constexpr int kBoardWidth = 540, kColumnWidth = 250, kButtonWidth = 180;

// Rounds to a whole percent, so 42.4 gives "42%".
std::string percent_text(double percent) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f%%", percent);
  return buffer;
}

// Breaks a message into lines of at most `width` characters, at spaces.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
  // Greedy filling: each word joins the current line if it fits with its space, otherwise it
  // starts a new one. With width 10, "finish a day now" becomes "finish a" and "day now", since
  // adding "day" would make 12 characters. An empty text gives no lines.
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The test for an empty line lets a word longer than `width` through: it gets a line of its
    // own, uncut, and no blank line is pushed before it.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // Steps over the space. After the last word `end` is the text's size, so `start` passes it and
    // the loop ends.
    start = end + 1;
  }
  // The loop pushes a line only when the next word overflows it, so the last one is still pending
  // here.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The ten achievements, in the order they are earned, with the picture each shows.
struct AchievementShown {
  // Held without the prefix that the services put on their ids; show_achievements adds it before
  // looking up the progress.
  const char* id;
  const char* name;
  const char* sprite;
  // For the recipes the frame equals the number in the id: ach_recipe4 shows frame 4.
  int frame;
  double scale;
};

constexpr AchievementShown kAchievementsShown[] = {
    {"ach_recipe4", platform::to_translate("Pizza"), "comida_iconos", 4, 1.2},
    {"ach_recipe5", platform::to_translate("Hot Dog"), "comida_iconos", 5, 1.2},
    {"ach_recipe6", platform::to_translate("Sushi"), "comida_iconos", 6, 1.2},
    {"ach_recipe7", platform::to_translate("Spaghetti"), "comida_iconos", 7, 1.2},
    {"ach_recipe8", platform::to_translate("Ice Cream"), "comida_iconos", 8, 1.2},
    {"ach_recipe9", platform::to_translate("Taco"), "comida_iconos", 9, 1.2},
    {"ach_recipe10", platform::to_translate("Cake"), "comida_iconos", 10, 1.2},
    {"ach_recipe11", platform::to_translate("Roast Chicken"), "comida_iconos", 11, 1.2},
    {"ach_recipe12", platform::to_translate("Pancakes"), "comida_iconos", 12, 1.2},
    // Its name counts the days, so it is written where it is shown.
    {"ach_game_completed", "", "btn_achievements", 0, 0.5},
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
  // The nine recipes share one sprite, so its name appears nine times in the result.
  for (const auto& a : kAchievementsShown) pictures.emplace_back(a.sprite);
  return pictures;
}

std::vector<std::string> leaderboards_pictures() {
  return {kLeaderboardsBoard};
}

void rating_prompt(engine::World& world, const std::string& english_message,
                   const std::string& english_accept, const std::string& english_decline,
                   const std::string& link) {
  // The event keeps the game's own words; the player reads theirs.
  world.record_event(
      "prompt",
      {{"message", english_message}, {"accept", english_accept}, {"decline", english_decline}});
  const platform::Words* words = world.platform().words;
  const std::string message = platform::say(words, english_message);
  const std::string accept = platform::say(words, english_accept);
  const std::string decline = platform::say(words, english_decline);
  engine::Overlay o;
  o.name = "rating";
  o.sprite = kRatingBoard;
  const auto lines = wrapped(message, 30);
  double y = 205 - 17.0 * static_cast<double>(lines.size() - 1);
  for (const auto& line : lines) {
    o.labels.push_back({line, engine::kSceneCentreX, y, 26, kInk, kBoardWidth});
    y += 34;
  }
  o.labels.push_back({accept, 307, 320, 26, 0xFFFFFF, kButtonWidth});
  o.labels.push_back({decline, 547, 320, 26, 0xFFFFFF, kButtonWidth});
  // A finger high, a little more than the buttons drawn on the board.
  constexpr double kTop = 320 - engine::kFingerSize / 2, kBottom = 320 + engine::kFingerSize / 2;
  o.buttons = {{207, kTop, 407, kBottom, link}, {447, kTop, 647, kBottom, ""}};
  world.open_overlay(std::move(o));
}

namespace {
constexpr std::uint32_t kMuted = 0x9A8A7A;
constexpr std::uint32_t kDone = 0x2E8B3E;
// Beneath the board, on the dimmed screen: on the board's bottom edge it stood half over the
// frame's dark rim.
constexpr double kCloseHintY = 458;
constexpr std::uint32_t kCloseHintInk = 0xFFF3E0;

engine::Overlay services_screen(const platform::Words* words, std::string name,
                                std::string sprite) {
  engine::Overlay o;
  o.name = std::move(name);
  o.sprite = std::move(sprite);
  o.close_on_any_tap = true;
  o.labels.push_back({platform::say(words, "tap to close"), engine::kSceneCentreX, kCloseHintY, 18,
                      kCloseHintInk, kBoardWidth});
  return o;
}

std::string number_text(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

// A server was asked for but has not answered: what shows is this device's own. Said beneath
// what it speaks of, as the ribbon covers the top of the card.
void say_offline(engine::Overlay& o, const std::string& words, double y) {
  o.labels.push_back({words, engine::kSceneCentreX, y, 17, kMuted, kBoardWidth});
}

// A player without a name shows as the start of their id; a long name is cut.
std::string shown_name(const platform::Words* words, const platform::BoardRow& row) {
  constexpr std::size_t kLongest = 16;
  if (row.name.empty()) {
    std::string shown = platform::say(words, "player %s");
    const size_t at = shown.find("%s");
    if (at != std::string::npos) shown.replace(at, 2, row.player.substr(0, 6));
    return shown;
  }
  return row.name.size() > kLongest ? row.name.substr(0, kLongest - 1) + "." : row.name;
}

// Rank, name, total and the tick of a day the server re-ran, for the best few, in two columns of
// three cells, each a tap box a finger finds (64 scene px tall): a tap watches that player's best
// day. This player's own row in green, in the last cell when it is further down.
void online_board_rows(const platform::Words* words, engine::Overlay& o,
                       const platform::OnlineBoard& board) {
  o.labels.push_back({platform::say(words, "Everyone's best totals: tap one to watch"),
                      engine::kSceneCentreX, 132, 20, kMuted, kBoardWidth});
  if (board.top.empty()) {
    o.labels.push_back({platform::say(words, "No scores yet: finish a day!"), engine::kSceneCentreX,
                        250, 24, kInk, kBoardWidth});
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
    o.labels.push_back({shown_name(words, row), left + 160, top + 20, 20, ink});
    o.labels.push_back({number_text(row.total), left + 160, top + 44, 18, ink});
    if (row.verified) o.labels.push_back({"\u221a", left + 276, top + 32, 20, kDone});
    o.buttons.push_back({left, top, left + kWidth, top + kHeight, "", [row](engine::World& w) {
                           w.record_event("services", {{"call", std::string("fetch_replay")}});
                           w.platform().services->fetch_replay(row);
                         }});
  }
}

// Beneath the board: the player's name, and a tap on it offers others.
void name_button(const platform::Words* words, engine::Overlay& o,
                 const platform::Services& services) {
  constexpr double kY = 374;
  const std::string chosen = services.player_name();
  const std::string name = chosen.empty() ? platform::say(words, "none yet") : chosen;
  std::string line = platform::say(words, "Your name: %s (tap to choose)");
  const size_t at = line.find("%s");
  if (at != std::string::npos) line.replace(at, 2, name);
  o.labels.push_back({line, engine::kSceneCentreX, kY, 17, kMuted, kBoardWidth});
  // A finger high, between the board's last row of cells and the closing hint.
  constexpr double kTop = kY - engine::kFingerSize / 2;
  o.buttons.push_back({227, kTop, 627, kTop + engine::kFingerSize, "", show_name_choice});
}
}  // namespace

void show_services_note(engine::World& world, const std::string& text) {
  const platform::Words* words = world.platform().words;
  engine::Overlay o = services_screen(words, "services_note", kLeaderboardsBoard);
  o.labels.push_back(
      {platform::say(words, text), engine::kSceneCentreX, 240, 24, kInk, kBoardWidth});
  world.open_overlay(std::move(o));
}

// All ten, two columns of five: picture, name, and how far along (locked until begun).
void show_achievements(engine::World& world) {
  if (!world.services_available()) return;
  world.record_event("services", {{"call", std::string("show_achievements")}});
  std::map<std::string, double> progress;
  for (const auto& a : world.platform().services->achievements()) progress[a.id] = a.percent;
  const platform::Words* words = world.platform().words;
  engine::Overlay o = services_screen(words, "achievements", kAchievementsBoard);
  if (world.platform().services->server_configured() &&
      !world.platform().services->achievements_online()) {
    // Beneath the last row's state, on the board.
    say_offline(o, platform::say(words, "Offline: achievements on this device"), 391);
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
    const std::string name = *a.name ? platform::say(words, a.name)
                                     : platform::say_count(words, "All %d day served",
                                                           "All %d days served", core::kDays);
    o.labels.push_back(
        {name, column_x + 170, y - 9, 19, percent > 0 ? kInk : kMuted, kColumnWidth});
    const bool recipe = std::string(a.sprite) == "comida_iconos";
    const std::string status = earned ? (recipe ? platform::say(words, "new recipe: unlocked")
                                                : platform::say(words, "unlocked"))
                               : percent > 0 ? percent_text(percent)
                                             : platform::say(words, "locked");
    o.labels.push_back({status, column_x + 170, y + 13, 16, earned ? kDone : kMuted, kColumnWidth});
    ++i;
  }
  world.open_overlay(std::move(o));
}

// The server's board while it answers; else the best total, then this player's totals: the
// latest first beside the best first.
void show_leaderboards(engine::World& world) {
  if (!world.services_available()) return;
  world.record_event("services", {{"call", std::string("show_leaderboards")}});
  const platform::Words* words = world.platform().words;
  engine::Overlay o = services_screen(words, "leaderboards", kLeaderboardsBoard);
  const platform::Services& services = *world.platform().services;
  if (const auto online = services.online_board()) {
    online_board_rows(words, o, *online);
    name_button(words, o, services);
    world.open_overlay(std::move(o));
    return;
  }
  // Beneath the scores, where the online board has the name.
  if (services.server_configured()) {
    say_offline(o, platform::say(words, "Offline: scores on this device"), 372);
  }
  const auto boards = services.leaderboards();
  const auto board = std::find_if(boards.begin(), boards.end(),
                                  [](const auto& e) { return e.board == TRAYRUSH_LEADERBOARD_ID; });
  if (board == boards.end()) {
    o.labels.push_back({platform::say(words, "No scores yet: finish a day!"), engine::kSceneCentreX,
                        250, 24, kInk, kBoardWidth});
    world.open_overlay(std::move(o));
    return;
  }
  o.labels.push_back({platform::say(words, "Best total score"), engine::kSceneCentreX, 138, 20,
                      kMuted, kBoardWidth});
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
  } columns[] = {{platform::to_translate("Latest"), latest, 277},
                 {platform::to_translate("Your best"), best, 577}};
  for (const auto& c : columns) {
    o.labels.push_back({platform::say(words, c.title), c.x, 212, 20, kMuted, kColumnWidth});
    for (size_t r = 0; r < std::min(kRows, c.values.size()); ++r) {
      const double y = 242 + static_cast<double>(r) * 28;
      o.labels.push_back({std::to_string(r + 1) + ".   " + number_text(c.values[r]), c.x, y, 22,
                          r == 0 ? kInk : kMuted});
    }
  }
  world.open_overlay(std::move(o));
}

}  // namespace screens
