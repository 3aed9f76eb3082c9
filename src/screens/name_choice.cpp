/*
 * Offers a player six ready-made names worked out from their id and passes the tapped one to the
 * game services. suggested_names hashes the id and uses the hash as a starting point in two word
 * lists, keeping no state of its own. show_name_choice lays the results out in an overlay, a label
 * and a tap box for each, and a box's callback calls set_name after the function has returned.
 */
#include "screens/name_choice.hpp"

#include <cstdint>

#include "engine/scene_geometry.hpp"
#include "platform/services.hpp"
#include "platform/words.hpp"

namespace screens {

namespace {
// Adding, removing or reordering words here or in kSecond changes which names an existing player
// is offered.
constexpr const char* kFirst[] = {"Speedy", "Sunny", "Happy", "Lucky", "Busy",  "Jolly",
                                  "Brave",  "Quick", "Merry", "Tidy",  "Swift", "Cosy"};
constexpr const char* kSecond[] = {"Taco",   "Pancake",  "Sushi",    "Pizza",  "Noodle",  "Cupcake",
                                   "Waffle", "Dumpling", "Meatball", "Muffin", "Pretzel", "Bagel"};
constexpr std::uint32_t kInk = 0x4A2A12;
constexpr std::uint32_t kMuted = 0x9A8A7A;
constexpr const char* kBoard = "pantalla_marcadores";
constexpr int kOffered = 6;
}  // namespace

std::vector<std::string> suggested_names(const std::string& player_id, int count) {
  // FNV-1a: any spread will do, it only has to be the same each time.
  std::uint64_t h = 1469598103934665603ULL;
  for (const char c : player_id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  constexpr std::size_t kFirsts = std::size(kFirst), kSeconds = std::size(kSecond);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    const std::size_t a = (h + static_cast<std::uint64_t>(i) * 5) % kFirsts;
    // The stride 7 shares no factor with the 12 words, so six offers get six different second
    // words: from 2 they are 2, 9, 4, 11, 6 and 1. With 14 words it would alternate between two.
    const std::size_t b = ((h >> 16) + static_cast<std::uint64_t>(i) * 7) % kSeconds;
    names.push_back(std::string(kFirst[a]) + " " + kSecond[b]);
  }
  return names;
}

void show_name_choice(engine::World& world) {
  auto* services = world.platform().services;
  if (!services || services->player_id().empty()) return;
  engine::Overlay o;
  o.name = "name";
  o.sprite = kBoard;
  o.close_on_any_tap = true;
  // The names themselves are the same for everyone who reads the board.
  const platform::Words* words = world.platform().words;
  o.labels.push_back(
      {platform::say(words, "Choose the name the board shows"), 427, 138, 20, kMuted, 540});
  const auto names = suggested_names(services->player_id(), kOffered);
  for (int i = 0; i < kOffered; ++i) {
    const double x = i < 3 ? 317 : 537;
    // A finger high each, with a gap between.
    const double y = 196 + (i % 3) * (engine::kFingerSize + 4);
    o.labels.push_back({names[static_cast<std::size_t>(i)], x, y, 22, kInk});
    const double half = engine::kFingerSize / 2;
    // The callback holds its own copy of the name, as the list is gone when the tap comes.
    o.buttons.push_back({x - 100, y - half, x + 100, y + half, "",
                         [name = names[static_cast<std::size_t>(i)]](engine::World& w) {
                           w.record_event("services", {{"call", std::string("set_name")}});
                           w.platform().services->set_name(name);
                         }});
  }
  o.labels.push_back(
      {platform::say(words, "tap elsewhere to keep your name"), 427, 396, 18, kInk, 540});
  world.open_overlay(std::move(o));
}

}  // namespace screens
