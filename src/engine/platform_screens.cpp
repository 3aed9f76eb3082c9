// The platform's own screens, drawn in-game: the store rating prompt and the two game-services
// screens.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace engine {

namespace {
constexpr std::uint32_t kInk = 0x4A2A12;

// Rounds to a whole number: 99.6 gives "100%".
std::string percent_text(double percent) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f%%", percent);
  return buffer;
}

// Breaks a message into lines of at most `width` characters, at spaces.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
  // A word longer than the width is not split but gets a line of its own. With a width of 10, "one
  // two three" gives "one two", since adding " three" would make 13 characters, and then "three".
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  // start equals the length once when the text is empty or ends in a space; that pass takes an
  // empty word, and end + 1 then ends the loop.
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

// "ach_recipe3" becomes "New recipe 3"; an id that fits neither case is shown as it is.
std::string achievement_title(const std::string& id) {
  if (id == "ach_game_completed") return "All twenty days served";
  const std::string prefix = "ach_recipe";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  if (id.rfind(prefix, 0) == 0) return "New recipe " + id.substr(prefix.size());
  return id;
}
}  // namespace

// The accept button carries the link and the decline button an empty one, which just closes the
// screen. close_on_any_tap stays false, so a tap beside both buttons leaves the prompt open.
void World::rating_prompt(const std::string& message, const std::string& accept,
                          const std::string& decline, const std::string& link) {
  record_event("prompt", {{"message", message}, {"accept", accept}, {"decline", decline}});
  Overlay o;
  o.name = "rating";
  o.sprite = "modal_rating";
  const auto lines = wrapped(message, 30);
  // Centres the lines on 205 at 34 apart: three lines start at 205 - 17 * 2 = 171 and fall at 171,
  // 205 and 239.
  double y = 205 - 17.0 * static_cast<double>(lines.size() - 1);
  for (const auto& line : lines) {
    o.labels.push_back({line, 427, y, 26, kInk});
    y += 34;
  }
  o.labels.push_back({accept, 307, 320, 26, 0xFFFFFF});
  o.labels.push_back({decline, 547, 320, 26, 0xFFFFFF});
  // Each rectangle is centred on its label above: 207 to 407 around 307, 447 to 647 around 547,
  // and 290 to 350 around 320. Move a label and its rectangle together.
  o.buttons = {{207, 290, 407, 350, link}, {447, 290, 647, 350, ""}};
  open_overlay(std::move(o));
}

void World::show_achievements() {
  // Without services nothing is recorded and no screen opens; past this point platform_.services
  // is not null, which the list below relies on.
  if (!services_available()) return;
  record_event("services", {{"call", std::string("show_achievements")}});
  Overlay o;
  o.name = "achievements";
  o.sprite = "pantalla_logros";
  o.close_on_any_tap = true;
  double y = 130;
  const auto list = platform_.services->achievements();
  // The hint takes the place of the first row, so an empty list does not leave a blank board.
  if (list.empty()) o.labels.push_back({"Serve well to earn your first one!", 427, y, 24, kInk});
  for (const auto& a : list) {
    o.labels.push_back(
        {achievement_title(a.id) + "   " + percent_text(a.percent), 427, y, 24, kInk});
    y += 30;
  }
  o.labels.push_back({"tap to close", 427, 420, 18, kInk});
  open_overlay(std::move(o));
}

void World::show_leaderboards() {
  if (!services_available()) return;
  record_event("services", {{"call", std::string("show_leaderboards")}});
  Overlay o;
  o.name = "leaderboards";
  o.sprite = "pantalla_marcadores";
  o.close_on_any_tap = true;
  double y = 150;
  const auto list = platform_.services->leaderboards();
  if (list.empty()) o.labels.push_back({"No scores yet: finish a day!", 427, y, 24, kInk});
  // One row for each board, 36 apart; the row shows the best score rounded to a whole number, not
  // the board's name.
  for (const auto& e : list) {
    char best[32];
    std::snprintf(best, sizeof best, "%.0f", e.best);
    o.labels.push_back({"Best total score   " + std::string(best), 427, y, 28, kInk});
    y += 36;
  }
  o.labels.push_back({"tap to close", 427, 420, 18, kInk});
  open_overlay(std::move(o));
}

void World::draw_overlay(DrawList& out) const {
  if (!overlay_) return;
  const SpriteId sprite = sprites_->find(overlay_->sprite);
  if (sprite != kNoSprite) out.overlay_sprites.push_back({sprite, 0, overlay_->x, overlay_->y});
  out.overlay_labels = overlay_->labels;
}

}  // namespace engine
