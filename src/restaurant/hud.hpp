#pragma once

#include <string>
#include <string_view>

#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace restaurant {

// A whole number as the floor shows it: plain decimal digits, with a minus sign when negative.
std::string whole_number(double value);

// Every floor text: the second sprite font, white, left-aligned, its top-left at (x, y).
void draw_floor_text(engine::World& world, double x, double y, std::string_view text,
                     double alpha = 1);

// How far a floor text's pen moves across it.
double floor_text_width(const engine::World& world, std::string_view text);

// Where the score label draws its number, from the label's position.
inline constexpr double kScoreTextDx = 42, kScoreTextDy = -2;

// The three plates along the bottom edge each draw their number over themselves. They start
// below the scene; the opening banner slides them in and the day result slides them out.
//
// The day's points; its step also counts pending points in and checks the goal.
class ScoreLabel final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_step(engine::World& world) override;
  void on_draw_end(engine::World& world) override;
};

// The day being played, or the one just completed while its banner is up.
class DayLabel final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_draw_end(engine::World& world) override;
};

// The day's goal, fixed when the floor starts.
class GoalLabel final : public engine::Object {
 public:
  void on_create(engine::World& world) override;
  void on_draw_end(engine::World& world) override;
};

void register_hud_kinds(engine::KindRegistry& kinds);  // the three labels

}  // namespace restaurant
