// The platform's own screens, drawn in-game: the store rating prompt and the two game-services
// screens.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/services.hpp"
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

std::string achievement_title(const std::string& id) {
  if (id == "ach_game_completed") return "All twenty days served";
  const std::string prefix = "ach_recipe";
  if (id.rfind(prefix, 0) == 0) return "New recipe " + id.substr(prefix.size());
  return id;
}
}  // namespace

void rating_prompt(engine::World& world, const std::string& message, const std::string& accept,
                   const std::string& decline, const std::string& link) {
  world.record_event("prompt", {{"message", message}, {"accept", accept}, {"decline", decline}});
  engine::Overlay o;
  o.name = "rating";
  o.sprite = "modal_rating";
  const auto lines = wrapped(message, 30);
  double y = 205 - 17.0 * static_cast<double>(lines.size() - 1);
  for (const auto& line : lines) {
    o.labels.push_back({line, 427, y, 26, kInk});
    y += 34;
  }
  o.labels.push_back({accept, 307, 320, 26, 0xFFFFFF});
  o.labels.push_back({decline, 547, 320, 26, 0xFFFFFF});
  o.buttons = {{207, 290, 407, 350, link}, {447, 290, 647, 350, ""}};
  world.open_overlay(std::move(o));
}

namespace {
// A services screen: its rows in a column down the board, or a word of encouragement.
engine::Overlay services_screen(std::string name, std::string sprite,
                                const std::vector<std::string>& rows,
                                const std::string& when_empty) {
  engine::Overlay o;
  o.name = std::move(name);
  o.sprite = std::move(sprite);
  o.close_on_any_tap = true;
  if (rows.empty()) o.labels.push_back({when_empty, 427, 250, 24, kInk});
  double y = 175;
  for (const auto& row : rows) {
    o.labels.push_back({row, 427, y, 22, kInk});
    y += 24;
  }
  o.labels.push_back({"tap to close", 427, 400, 18, kInk});
  return o;
}
}  // namespace

void show_achievements(engine::World& world) {
  if (!world.services_available()) return;
  world.record_event("services", {{"call", std::string("show_achievements")}});
  std::vector<std::string> rows;
  for (const auto& a : world.platform().services->achievements()) {
    rows.push_back(achievement_title(a.id) + "   " + percent_text(a.percent));
  }
  world.open_overlay(services_screen("achievements", "pantalla_logros", rows,
                                     "Serve well to earn your first one!"));
}

void show_leaderboards(engine::World& world) {
  if (!world.services_available()) return;
  world.record_event("services", {{"call", std::string("show_leaderboards")}});
  std::vector<std::string> rows;
  for (const auto& e : world.platform().services->leaderboards()) {
    char best[32];
    std::snprintf(best, sizeof best, "%.0f", e.best);
    rows.push_back("Best total score   " + std::string(best));
  }
  world.open_overlay(
      services_screen("leaderboards", "pantalla_marcadores", rows, "No scores yet: finish a day!"));
}

}  // namespace screens
