#pragma once

#include <string>

#include "engine/object.hpp"
#include "engine/scene_geometry.hpp"

namespace screens {

inline constexpr double kNewRecipeX = engine::kSceneCentreX;
inline constexpr double kNewRecipeY = engine::kSceneCentreY;

inline std::string recipe_card_kind(int dish) {
  return "recipe" + std::to_string(dish);
}

// Starts the new-recipe scene: a minute's breath, then the banner, or straight on to the floor
// when the day brings no new dish.
class NewRecipeStarter final : public engine::Object {
 public:
  static constexpr int kBannerTimer = 0;
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
};

// The banner announcing the new dish; a tap once it has grown sends the player to the floor.
class NewRecipeBanner final : public engine::Object {
 public:
  static constexpr int kLeaveTimer = 0;  // shrunk away: the floor
  static constexpr int kCardTimer = 1;
  static constexpr int kJingleTimer = 2;
  static constexpr int kClickTimer = 3;
  // Timer 0 leaves for the floor, 1 brings the card, 2 and 3 are the cues.
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
};

// The card of the new dish, shown over the banner.
class RecipeCard final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
};

}  // namespace screens
