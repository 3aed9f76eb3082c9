#include "restaurant/guide_placement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/constants.hpp"
#include "core/names.hpp"
#include "engine/scene_geometry.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/names.hpp"
#include "restaurant/rising_points.hpp"
#include "restaurant/station_table.hpp"
#include "restaurant/tray_contents.hpp"

namespace restaurant {

namespace {
constexpr double kGap = 4;      // between the fingertip and the target
constexpr double kFarGap = 28;  // when every side near it is taken
// Covering a face or a bubble weighs more than any amount of covering another target could.
constexpr double kMustWeight = 1e6;
constexpr double kButtonWeight = 1e3;  // and a button than another target
constexpr double kClockRadius = 36;

// Faces in their pictures, from the picture's origin (unmirrored): the customer's head with its
// hair, the waitress's head with her bun, her tray held out to the left.
constexpr Box kCustomerFace{-30, -112, 30, -40};
constexpr Box kWaitressFace{-27, -108, 29, -46};
constexpr Box kWaitressTray{-102, -52, -60, -26};
// The tray's picture (bandeja_servido: 116x58, origin 58,28) on the middle dish's place.
constexpr Box kTrayPlate{-58, -28, 58, 30};
// The smile and hearts of a paid customer (the reactions' place beside the face).
constexpr Box kHappyReaction{10, -166, 74, -60};
// A rising points text: the font's widest glyph, its height, and how far it rises while alive.
constexpr double kGlyphWidth = 22, kGlyphHeight = 26;
constexpr double kRisePerStep = 1.5;
constexpr int kRiseSteps = 30;

Box moved(const Box& b, const engine::Object& o) {
  // The picture's offsets follow its mirroring.
  const double l = o.x + b.left * o.xscale, r = o.x + b.right * o.xscale;
  return {std::min(l, r), o.y + b.top, std::max(l, r), o.y + b.bottom};
}

double overlap_area(const Box& a, const Box& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

Box joined(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

bool shown(const engine::Object* o) {
  return o && o->active() && o->visible && o->alpha > 0;
}

int digits(double value) {
  const std::string text = std::to_string(static_cast<long long>(std::lround(value)));
  return static_cast<int>(text.size()) + (value > 0 ? 1 : 0);  // "+" before a gain
}
}  // namespace

Box hand_box(const engine::SpriteInfo& hand, const HandPlacement& at, double bob) {
  const double rad = at.angle * M_PI / 180;
  const double c = std::cos(rad), s = std::sin(rad);
  // Bobbing moves the hand back along its own length, away from the tip.
  const double tx = at.tip_x - s * bob, ty = at.tip_y - c * bob;
  Box out{1e9, 1e9, -1e9, -1e9};
  for (const double dx : {-hand.origin_x, hand.width - hand.origin_x}) {
    for (const double dy : {-hand.origin_y, hand.height - hand.origin_y}) {
      const double x = tx + dx * c + dy * s, y = ty - dx * s + dy * c;
      out = joined(out, {x, y, x, y});
    }
  }
  return out;
}

std::vector<Box> guide_keep_clear(const engine::World& world) {
  std::vector<Box> out;
  if (const engine::Object* w = world.first(kWaitress); shown(w)) {
    out.push_back(moved(kWaitressFace, *w));
    out.push_back(moved(kWaitressTray, *w));
  }
  bool loaded = false;
  for (int slot = 0; slot < kTraySlots; ++slot) {
    const engine::Object* o = world.first(tray_slot_kind(slot));
    if (!shown(o)) continue;
    loaded = true;
    if (const auto b = o->bbox()) out.push_back(*b);
  }
  const engine::Object* left = world.first(tray_slot_kind(0));
  const engine::Object* right = world.first(tray_slot_kind(kTraySlots - 1));
  if (loaded && left && right) {
    // The tray with its dishes spread over it, where the floor's decorations put it.
    const double x = (left->x + right->x) / 2, y = left->y;
    out.push_back(
        {x + kTrayPlate.left, y + kTrayPlate.top, x + kTrayPlate.right, y + kTrayPlate.bottom});
  }
  for (int t = 0; t < core::kTables; ++t) {
    const engine::Object* c = world.first(customer_kind(t));
    if (shown(c)) {
      out.push_back(moved(kCustomerFace, *c));
      if (world.exists(money_kind(t))) out.push_back(moved(kHappyReaction, *c));
    }
    const engine::Object* bubble = world.first(bubble_kind(t));
    if (shown(bubble)) {
      // At its full size, not the size its pop has reached.
      const engine::Object::Box b = *bubble->bbox();
      const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
      const double k = std::max(1.0, bubble->xscale);
      const double hw = (b.right - b.left) / 2 / bubble->xscale * k;
      const double hh = (b.bottom - b.top) / 2 / bubble->yscale * k;
      out.push_back({cx - hw, cy - hh, cx + hw, cy + hh});
    }
  }
  for (const engine::KindName label : {engine::KindName("label_score"), kDayLabel, kGoalLabel}) {
    const engine::Object* o = world.first(label);
    if (!shown(o)) continue;
    if (const auto b = o->bbox()) out.push_back(*b);
  }
  for (const engine::Object* face : world.all("cara_enfadada")) {
    if (!shown(face)) continue;
    // It grows to one and a half times its size and rises a pixel a step for a second.
    const double half = 32 * 1.5;
    out.push_back({face->x - half, face->y - half - 60, face->x + half, face->y + half});
  }
  for (const std::string_view kind : {kPointsFirstKind, kPointsSecondKind}) {
    for (const engine::Object* o : world.all(kind)) {
      if (!o->active()) continue;
      const auto* points = dynamic_cast<const RisingPoints*>(o);
      if (!points) continue;
      const double rise = kRisePerStep * std::max(0.0, kRiseSteps - points->counter);
      out.push_back({o->x - 4, o->y - rise - 4, o->x + digits(points->ppp) * kGlyphWidth + 4,
                     o->y + kGlyphHeight + 4});
    }
  }
  return out;
}

std::vector<Box> guide_rather_clear(const engine::World& world, const engine::Object& target) {
  std::vector<Box> out;
  const auto add = [&](const engine::Object* o) {
    if (o == &target || !shown(o)) return;
    if (const auto b = o->bbox()) out.push_back(*b);
  };
  add(world.first(kTelephone));
  add(world.first(kDrinkMachine));
  add(world.first(kTrash));
  add(world.first(kPauseButton));
  for (int dish = 0; dish < static_cast<int>(kDishStations.size()); ++dish) {
    add(world.first(station_kind(dish)));
  }
  for (int t = 0; t < core::kTables; ++t) add(world.first(money_kind(t)));
  out.push_back({kClockX - kClockRadius, kClockY - kClockRadius, kClockX + kClockRadius,
                 kClockY + kClockRadius});
  return out;
}

std::vector<Box> guide_buttons_clear(const engine::World& world) {
  std::vector<Box> out;
  for (const engine::KindName button : {core::kMenuButton, core::kSoundSwitch}) {
    const engine::KindId id = world.kind_id(button);
    const engine::Object* o = id < 0 ? nullptr : world.first(id);
    if (!shown(o)) continue;
    if (const auto b = o->bbox()) out.push_back(*b);
  }
  return out;
}

HandPlacement place_hand(const engine::SpriteInfo& hand, const Box& target,
                         const std::vector<Box>& keep_clear, const std::vector<Box>& rather_clear,
                         const std::vector<Box>& buttons_clear) {
  const double cx = (target.left + target.right) / 2, cy = (target.top + target.bottom) / 2;
  const double quarter = (target.right - target.left) / 4;
  // Nearest first; straight before slanted; a little further off when nothing near is clear.
  std::vector<HandPlacement> sides;
  for (const double gap : {kGap, kFarGap}) {
    const double d = gap * M_SQRT1_2;
    for (const HandPlacement at :
         {HandPlacement{cx, target.top - gap, 0}, HandPlacement{target.right + gap, cy, -90},
          HandPlacement{target.left - gap, cy, 90}, HandPlacement{cx, target.bottom + gap, 180},
          HandPlacement{cx - quarter, target.top - gap, 0},
          HandPlacement{cx + quarter, target.top - gap, 0},
          HandPlacement{cx - quarter, target.bottom + gap, 180},
          HandPlacement{cx + quarter, target.bottom + gap, 180},
          HandPlacement{target.left - d, target.top - d, 45},
          HandPlacement{target.right + d, target.top - d, -45},
          HandPlacement{target.left - d, target.bottom + d, 135},
          HandPlacement{target.right + d, target.bottom + d, -135}}) {
      sides.push_back(at);
    }
  }
  const Box scene{0, 0, engine::kSceneWidth, engine::kSceneHeight};
  HandPlacement best = sides[0];
  double least = 1e18;
  for (const HandPlacement& at : sides) {
    const Box swept = joined(hand_box(hand, at, 0), hand_box(hand, at, kHandBobPixels));
    const bool inside = swept.left >= scene.left && swept.top >= scene.top &&
                        swept.right <= scene.right && swept.bottom <= scene.bottom;
    double covered = inside ? 0 : 1e12;
    for (const Box& b : keep_clear) covered += kMustWeight * overlap_area(swept, b);
    for (const Box& b : buttons_clear) covered += kButtonWeight * overlap_area(swept, b);
    for (const Box& b : rather_clear) covered += overlap_area(swept, b);
    if (covered == 0) return at;
    if (covered < least) {
      least = covered;
      best = at;
    }
  }
  return best;
}

}  // namespace restaurant
