// A hand that shows a new player the way of the first orders: station, customer, money, and the
// telephone the first time a station runs empty. Only on day 1 before any day was won.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/constants.hpp"
#include "core/day_table.hpp"
#include "core/floor_cover.hpp"
#include "core/globals.hpp"
#include "restaurant/dressing.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/guide_placement.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr int kStations = 12;
constexpr double kBobSpeed = 0.12;  // radians per step

// The empty-station signs, resolved once.
class Placeholders {
 public:
  explicit Placeholders(const engine::KindRegistry& kinds) {
    for (int dish = 1; dish <= kStations; ++dish) {
      ids_[static_cast<size_t>(dish - 1)] = kinds.find(placeholder_kind(dish));
    }
  }
  bool shown(const engine::World& world) const {
    for (const engine::KindId id : ids_) {
      if (id >= 0 && drawn(world, id)) return true;
    }
    return false;
  }

 private:
  std::array<engine::KindId, kStations> ids_{};
};

int dish_of_code(double code) {
  const auto& codes = core::kOrderCode;
  const auto it = std::find(codes.begin(), codes.end(), static_cast<int>(code));
  return it == codes.end() ? -1 : static_cast<int>(it - codes.begin());
}

class GuideDressing final : public engine::Dresser {
 public:
  GuideDressing(const engine::SpriteCatalogue& sprites, const engine::KindRegistry& kinds)
      : hand_(sprites.find("mano_guia")), hand_info_(sprites.info(hand_)), placeholders_(kinds) {}

  void after_step(const engine::World& world) override {
    // Once found it stays found: nothing left to watch.
    if (telephone_found_ || !restock_panel_open(world)) return;
    if (world.scene_name() == "room_game" && placeholders_.shown(world)) telephone_found_ = true;
  }

  void dress(const engine::World& world, engine::Dressing& out) const override {
    if (!wanted(world)) return;
    const engine::Object* target = pick(world);
    if (!target) return;
    const auto box = target->bbox();
    if (!box) return;
    // Beside the target, never over a face, a bubble, the tray or a rising text, and off the
    // floor's buttons where it can.
    const HandPlacement at =
        place_hand(hand_info_, *box, guide_keep_clear(world), guide_rather_clear(world, *target),
                   guide_buttons_clear(world));
    const double bob = kHandBobPixels * std::fabs(std::sin(world.steps() * kBobSpeed));
    const double rad = at.angle * M_PI / 180;
    out.add_top(picture(hand_, at.tip_x - std::sin(rad) * bob, at.tip_y - std::cos(rad) * bob, 0, 1,
                        1, at.angle));
  }

  std::vector<Dressed> pictures() const override { return {{"camarera", hand_}}; }

 private:
  static bool wanted(const engine::World& world) {
    if (world.scene_name() != "room_game") return false;
    const core::Globals& g = core::globals(world);
    if (g.nivel != 1 || g.hscore != 0 || g.isPaused != 0) return false;
    // While anything covers the floor the player has something else to read.
    return !core::floor_covered(world, core::kEveryCover);
  }

  const engine::Object* pick(const engine::World& world) const {
    if (!telephone_found_ && placeholders_.shown(world)) return drawn(world, kTelephone);
    for (int t = 0; t < core::kTables; ++t) {
      if (const auto* money = drawn(world, money_kind(t))) return money;
    }
    const core::Globals& g = core::globals(world);
    for (int t = 0; t < core::kTables; ++t) {
      const auto i = static_cast<size_t>(t);
      const engine::Object* customer = drawn(world, customer_kind(t));
      if (!customer || customer->alpha < 1 || g.pe[i][0] == core::kNoOrder) continue;
      std::vector<int> need;
      for (size_t k = 0; k < 3; ++k) need.push_back(static_cast<int>(g.pedido[i][k]));
      for (double code : g.servido) {
        const auto it = std::find(need.begin(), need.end(), dish_of_code(code));
        if (it != need.end()) need.erase(it);
      }
      if (need.empty()) return customer;
      for (int dish : need) {
        if (dish == 0) {
          if (const auto* cola = drawn(world, "comida0")) return cola;
          return drawn(world, "maquina_bebidas");
        }
        if (const auto* station = drawn(world, station_kind(dish))) return station;
      }
      return nullptr;
    }
    return nullptr;
  }

  engine::SpriteId hand_;
  engine::SpriteInfo hand_info_;
  Placeholders placeholders_;
  bool telephone_found_ = false;
};
}  // namespace

std::unique_ptr<engine::Dresser> make_guide_dressing(const engine::SpriteCatalogue& sprites,
                                                     const engine::KindRegistry& kinds) {
  return std::make_unique<GuideDressing>(sprites, kinds);
}

}  // namespace restaurant
