#include "restaurant/hud.hpp"

#include <algorithm>
#include <cmath>

#include "audio/names.hpp"
#include "core/day_table.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "engine/world.hpp"
#include "restaurant/goal_flash.hpp"
#include "restaurant/layout.hpp"

namespace restaurant {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kLabelDepth = 5;
constexpr double kPendingPointsPerStep = 5;

constexpr double kDayTextDx = 51, kDayTextDy = -1;
constexpr double kGoalTextDx = 73, kGoalTextDy = 0;

// Counts pending coin points into the day's score, a few per step.
void drain_pending_points(core::Globals& g) {
  if (g.nuevos_puntos > 0) {
    g.nuevos_puntos -= kPendingPointsPerStep;
    g.score += kPendingPointsPerStep;
  }
}

// Completing a day has already moved `nivel` on (and wrapped it after the last day), so while
// its banner is up the day just played is the one before.
double day_shown(const engine::World& world) {
  const double nivel = core::globals(world).nivel;
  if (!world.exists(core::kDayCompleted)) return nivel;
  return nivel == 1 ? core::kDays : nivel - 1;
}
}  // namespace

std::string whole_number(double value) {
  if (!std::isfinite(value)) return {};  // a value not written yet shows nothing
  return std::to_string(std::llround(value));
}

void draw_floor_text(engine::World& world, double x, double y, std::string_view text,
                     double alpha) {
  const double font = core::globals(world).fuente2;
  if (!std::isfinite(font)) return;
  world.draw_text(static_cast<int>(font), x, y, text, kWhite, std::clamp(alpha, 0.0, 1.0));
}

double floor_text_width(const engine::World& world, std::string_view text) {
  const double font = core::globals(world).fuente2;
  if (!std::isfinite(font) || font < 0 || font >= static_cast<double>(world.fonts().size())) {
    return 0;
  }
  const engine::SpriteFont& f = world.fonts()[static_cast<size_t>(font)];
  double width = 0;
  for (char c : text) width += f.advance(c);
  return width;
}

void ScoreLabel::on_create(engine::World&) {
  y = kLabelHiddenY;
}

void ScoreLabel::on_step(engine::World& world) {
  drain_pending_points(core::globals(world));
  check_goal(world);
}

// Also while the restock panel is open: its balance says what the basket leaves, the plate
// still the day's points.
void ScoreLabel::on_draw_end(engine::World& world) {
  draw_floor_text(world, x + kScoreTextDx, y + kScoreTextDy,
                  whole_number(core::globals(world).score));
}

void DayLabel::on_create(engine::World&) {
  y = kLabelHiddenY;
}

void DayLabel::on_draw_end(engine::World& world) {
  draw_floor_text(world, x + kDayTextDx, y + kDayTextDy, whole_number(day_shown(world)));
}

void GoalLabel::on_create(engine::World& world) {
  y = kLabelHiddenY;
  core::Globals& g = core::globals(world);
  if (core::is_day(g.nivel)) g.lgoal = g.pts_nivel[static_cast<size_t>(g.nivel)];
}

void GoalLabel::on_draw_end(engine::World& world) {
  draw_floor_text(world, x + kGoalTextDx, y + kGoalTextDy,
                  whole_number(core::globals(world).lgoal));
}

void register_hud_kinds(engine::KindRegistry& kinds) {
  const auto score = kinds.add<ScoreLabel>(std::string(audio::kScoreLabel),
                                           std::string(audio::kScoreLabel), kLabelDepth);
  kinds.makes(score, {"goal_reached"});
  kinds.add<DayLabel>("label_day", "label_day", kLabelDepth);
  kinds.add<GoalLabel>("label_goal", "label_goal", kLabelDepth);
}

}  // namespace restaurant
