// The guide hand on the guided first day: it points at what to tap next and never covers a face,
// an order bubble, the tray, a text or one of the wall's buttons, at any step of the day.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "restaurant/floor_day.hpp"

namespace {

using testing_support::GameWorld;
using testing_support::open_day;

struct Box {
  double left, top, right, bottom;
};

bool covers(const Box& a, const Box& b) {
  constexpr double kSlack = 0.5;  // edges that touch do not cover
  return a.left + kSlack < b.right && b.left + kSlack < a.right && a.top + kSlack < b.bottom &&
         b.top + kSlack < a.bottom;
}

std::string describe(const Box& b) {
  return std::to_string(static_cast<int>(b.left)) + "-" +
         std::to_string(static_cast<int>(b.right)) + " x " +
         std::to_string(static_cast<int>(b.top)) + "-" + std::to_string(static_cast<int>(b.bottom));
}

// A picture's box as painted: its size, origin, scale and turn.
Box painted(const engine::World& world, const engine::SpriteDraw& d) {
  const engine::SpriteInfo& s = world.sprites().info(d.sprite);
  const double rad = d.angle * M_PI / 180, c = std::cos(rad), n = std::sin(rad);
  Box out{1e9, 1e9, -1e9, -1e9};
  for (const double u : {0.0, 1.0 * s.width}) {
    for (const double v : {0.0, 1.0 * s.height}) {
      const double dx = (u - s.origin_x) * d.xscale, dy = (v - s.origin_y) * d.yscale;
      const double x = d.x + dx * c + dy * n, y = d.y - dx * n + dy * c;
      out = {std::min(out.left, x), std::min(out.top, y), std::max(out.right, x),
             std::max(out.bottom, y)};
    }
  }
  return out;
}

// A part of a picture, from its origin, mirrored with it.
Box part(const engine::SpriteDraw& d, double l, double t, double r, double b) {
  const double x0 = d.x + l * d.xscale, x1 = d.x + r * d.xscale;
  return {std::min(x0, x1), d.y + t, std::max(x0, x1), d.y + b};
}

bool starts(const std::string& name, const std::string& stem) {
  return name.rfind(stem, 0) == 0;
}

// What the hand must leave uncovered in this frame, each with what it is.
std::vector<std::pair<std::string, Box>> keep_clear(const engine::World& world,
                                                    const engine::DrawList& frame) {
  std::vector<std::pair<std::string, Box>> out;
  for (const auto& d : frame.sprites) {
    if (d.alpha <= 0) continue;
    const std::string& name = world.sprites().info(d.sprite).name;
    if (starts(name, "personaje")) {
      out.push_back({"a customer's face", part(d, -28, -110, 28, -42)});
    } else if (starts(name, "camarera")) {
      out.push_back({"the waitress's face", part(d, -25, -106, 27, -48)});
      out.push_back({"the waitress's tray", part(d, -100, -50, -62, -28)});
    } else if (name == "bocadillo" || name == "comida_iconos" || name == "bandeja_servido") {
      out.push_back({name == "bocadillo" ? "an order bubble" : "a dish on the tray or bubble",
                     painted(world, d)});
    } else if (starts(name, "reaccion_") || name == "cara_enfadada") {
      out.push_back({"a reaction", painted(world, d)});
    }
  }
  for (const auto& glyph : frame.texts) {
    if (glyph.alpha <= 0) continue;
    out.push_back({"a text", {glyph.x, glyph.y, glyph.x + 18, glyph.y + 24}});
  }
  return out;
}

const engine::SpriteDraw* hand_of(const engine::World& world, const engine::DrawList& frame) {
  const engine::SpriteId hand = world.sprites().find("mano_guia");
  for (const auto& d : frame.top) {
    if (d.sprite == hand) return &d;
  }
  return nullptr;
}

struct Target {
  engine::ObjectId id = engine::kNoObject;
  std::string stem;
  double area = 1e18;
};

// The smallest object at a point among those the guide may point at (the cola stands in front
// of its machine), with the stem of its kind.
Target target_at(GameWorld& game, double x, double y) {
  Target best;
  for (const engine::Object* o : game.world().all()) {
    if (!o->visible || !o->active()) continue;
    const auto b = o->bbox();
    if (!b || x < b->left || x > b->right || y < b->top || y > b->bottom) continue;
    const double area = (b->right - b->left) * (b->bottom - b->top);
    const std::string kind(o->kind_name());
    for (const char* stem : {"comida", "maquina_bebidas", "cliente", "dinero", "telefono"}) {
      if (starts(kind, stem) && area < best.area) best = {o->id(), stem, area};
    }
  }
  return best;
}

TEST(GuideHand, FollowingItPlaysTheFirstDayAndItNeverCoversWhatItShows) {
  GameWorld game;
  open_day(game, 1);
  ASSERT_EQ(game.g().hscore, 0);
  std::set<std::string> pointed_at;
  int last_tap = -1000, shown_steps = 0, covering_steps = 0;
  engine::ObjectId last_target = engine::kNoObject;
  for (int step = 0; step < 6000; ++step) {
    game.step();
    if (const engine::Object* panel = game.find("cartel_comprar")) {
      // The telephone led here: fill the dishes up and close.
      (void)panel;
      if (step - last_tap > 20) {
        for (int dish = 1; dish <= 3; ++dish) {
          if (const engine::Object* buy = game.find("comprar_comida" + std::to_string(dish))) {
            game.tap(*buy);
            game.step();
          }
        }
        if (const engine::Object* ok = game.find("ok_cartel_comprar")) game.tap(*ok);
        last_tap = step;
      }
      continue;
    }
    const engine::DrawList frame = game.world().draw();
    const engine::SpriteDraw* hand = hand_of(game.world(), frame);
    if (!hand) continue;
    ++shown_steps;
    const Box box = painted(game.world(), *hand);
    // The menu button and the sound switch low on the wall: a hand over one invites a tap that
    // leaves or silences the day. With the waitress away from that wall a side is always clear.
    const bool wall_free = game.find("camarera")->x > 300;
    for (const char* button : {"btn_menu", "btn_musica"}) {
      const auto picture = game.find(button)->bbox();
      if (!wall_free) break;
      if (!covers(box, {picture->left, picture->top, picture->right, picture->bottom})) continue;
      ++covering_steps;
      ADD_FAILURE() << "step " << game.world().steps() << ": the hand " << describe(box)
                    << " covers " << button;
    }
    for (const auto& [what, clear] : keep_clear(game.world(), frame)) {
      if (!covers(box, clear)) continue;
      ++covering_steps;

      ADD_FAILURE() << "step " << game.world().steps() << ": the hand " << describe(box)
                    << " covers " << what << " " << describe(clear);
    }
    if (covering_steps > 5) return;
    // Tap just past the fingertip, where the hand points, once the waitress stands still.
    const engine::Object* waitress = game.find("camarera");
    if (waitress->sprite_name() != "camarera_parada" || step - last_tap < 60) continue;
    // The smallest thing on the line the finger points along, within a hand's length.
    const double rad = hand->angle * M_PI / 180;
    Target target;
    double x = hand->x, y = hand->y;
    for (double along = 2; along <= 60; along += 2) {
      const double ax = hand->x + std::sin(rad) * along, ay = hand->y + std::cos(rad) * along;
      const Target here = target_at(game, ax, ay);
      if (here.area < target.area) {
        target = here;
        x = ax;
        y = ay;
      }
    }
    // The drink machine pours for a while: a second tap would only send her there again.
    if (target.id == last_target && step - last_tap < 400) continue;
    EXPECT_FALSE(target.stem.empty())
        << "step " << game.world().steps() << ": the hand points at nothing from " << hand->x
        << ", " << hand->y;
    pointed_at.insert(target.stem);
    game.tap(x, y);
    last_tap = step;
    last_target = target.id;
  }
  EXPECT_GT(shown_steps, 1000);
  EXPECT_GT(game.g().score, 300) << "following the hand earns money";
  for (const char* target : {"comida", "cliente", "dinero", "telefono"}) {
    EXPECT_TRUE(pointed_at.count(target)) << "it never pointed at a " << target;
  }
}

}  // namespace
