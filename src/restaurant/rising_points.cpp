/*
 * Draws a signed number that drifts upwards, turns transparent and destroys itself after 30 steps.
 * float_points creates it and fills in the value, on_step counts and fades, and on_draw_end writes
 * the text unless the owner it is tied to has gone.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/world.hpp"
#include "restaurant/hud.hpp"
#include "restaurant/rising_points.hpp"

namespace restaurant {

namespace {
constexpr int kPointsDepth = -20;
constexpr double kRiseSpeed = -1.5;
constexpr int kLifeSteps = 30;
constexpr double kOpaqueSteps = 19;
constexpr double kFadePerStep = 0.1;

// Tenths taken one by one drift in binary; keep them whole tenths so that the text ends at 0.
double less_fade(double alfa) {
  // Without the rounding, ten subtractions from 1 would leave about 1.4e-16 instead of 0.
  return std::round((alfa - kFadePerStep) * 1e6) / 1e6;
}
}  // namespace

void RisingPoints::on_create(engine::World&) {
  vspeed = kRiseSpeed;
  alfa = 1;
  counter = 0;
  arm(kGoneTimer, kLifeSteps);
}

void RisingPoints::on_step(engine::World&) {
  counter += 1;
  // Steps 1 to 19 stay opaque; step 20 gives 0.9 and step 29 reaches 0, just before the timer ends
  // the text.
  if (counter > kOpaqueSteps) alfa = less_fade(alfa);
}

void RisingPoints::on_timer(engine::World& world, int timer) {
  if (timer == kGoneTimer) world.destroy(this);
}

void RisingPoints::on_draw_end(engine::World& world) {
  // An id of 0 means no owner. The owner is looked up by id at each draw, and its absence only
  // skips the drawing.
  if (shown_while_ != 0) {
    const engine::Object* owner = world.get(shown_while_);
    if (!owner || !owner->alive()) return;
  }
  // A loss carries its own minus sign, and nothing shows no sign at all.
  char text[40];
  std::snprintf(text, sizeof text, ppp > 0 ? "+%s" : "%s", whole_number(ppp).c_str());
  const double dx = centred_ ? -floor_text_width(world, text) / 2 : 0;
  draw_floor_text(world, x + dx, y + shown_dy_, text, alfa);
}

void RisingPoints::write_vars(engine::ValueWriter& out) const {
  out.number("ppp", ppp);
  out.number("alfa", alfa);
  out.number("counter", counter);
}

RisingPoints* float_points(engine::World& world, std::string_view kind, double x, double y,
                           double value) {
  // Other kinds are refused with null, so callers must check the result before using it.
  if (kind != kPointsFirstKind && kind != kPointsSecondKind) return nullptr;
  auto* points = world.create_as<RisingPoints>(kind, x, y);
  if (points) points->ppp = value;
  return points;
}

void register_rising_points_kinds(engine::KindRegistry& kinds) {
  kinds.add<RisingPoints>(std::string(kPointsFirstKind), "", kPointsDepth);
  kinds.add<RisingPoints>(std::string(kPointsSecondKind), "", kPointsDepth);
}

}  // namespace restaurant
