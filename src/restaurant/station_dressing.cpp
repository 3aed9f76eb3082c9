// The telephone rings for attention while a station stands empty; an empty station wears a
// sold-out badge; the tray under the dishes; the cola's glass filling under the machine's spout
// while it pours.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "restaurant/dressing.hpp"
#include "restaurant/drink_machine.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/names.hpp"

namespace restaurant {

namespace {
constexpr int kStations = 12;
constexpr int kRingDepth = 19;  // just over the telephone
// In front of the tray's displays (35): the tray's face covers their places, close together as
// the rules put them, and the dishes are shown again spread over it.
constexpr int kTrayDepth = 34;
constexpr double kTrayDishGap = 28;
constexpr double kTrayDishScale = 0.82;
// Over the waitress and her tray, who may stand right in front of it, under the HUD and coins.
constexpr int kSoldOutDepth = 6;
constexpr double kBadgeDx = 22, kBadgeDy = -14;  // the empty plate's top right
constexpr double kWobblePeriod = 24;             // steps
constexpr double kWobbleDegrees = 14;
constexpr int kPourDepth = 49;   // in front of the machine, where the cola comes out
constexpr double kSpoutDy = 38;  // the cola's place below the machine's origin
constexpr int kPourFrames = 12;
constexpr std::array<engine::KindName, 3> kTraySlots{"servido0", "servido1", "servido2"};

// Looks for a drawn comidaN_parpa placeholder, N from 1 to 12, and stops at the first one found.
// Dish 0, the cola, is left out because its table row names no placeholder.
bool a_station_is_empty(const engine::World& world) {
  for (int dish = 1; dish <= kStations; ++dish) {
    if (drawn(world, "comida" + std::to_string(dish) + "_parpa")) return true;
  }
  return false;
}

class StationDressing final : public engine::Dresser {
 public:
  explicit StationDressing(const engine::SpriteCatalogue& sprites)
      : ring_(sprites.find("telefono_aviso")),
        tray_(sprites.find("bandeja_servido")),
        sold_out_(sprites.find("agotado")),
        pour_(sprites.find("cola_llenando")) {}

  void dress(const engine::World& world, engine::Dressing& out) const override {
    ring(world, out);
    sold_out(world, out);
    tray(world, out);
    pour(world, out);
  }

  std::vector<Dressed> pictures() const override {
    std::vector<Dressed> out{{std::string(kTelephone), ring_},
                             {tray_slot_kind(0), tray_},
                             {std::string(kDrinkMachine), pour_}};
    for (int dish = 1; dish <= kStations; ++dish) {
      out.push_back({std::string(placeholder_kind(dish)), sold_out_});
    }
    return out;
  }

 private:
  void ring(const engine::World& world, engine::Dressing& out) const {
    const engine::Object* phone = drawn(world, kTelephone);
    if (!phone || restock_panel_open(world) || !a_station_is_empty(world)) return;
    const double t = static_cast<double>(world.steps()) / kWobblePeriod;
    const double swing = kWobbleDegrees * std::sin(t * 2 * M_PI);
    const int frame = static_cast<int>(std::floor(t * 2)) % 2;
    out.add(kRingDepth, picture(ring_, phone->x, phone->y, frame, 1, 1, swing));
  }

  // The badge blinks with the plate under it.
  void sold_out(const engine::World& world, engine::Dressing& out) const {
    for (int dish = 1; dish <= kStations; ++dish) {
      world.each(placeholder_kind(dish), [&](const engine::Object& plate) {
        if (!plate.active() || !plate.visible) return;
        const int frame = static_cast<int>(plate.frame) % 2;
        out.add(kSoldOutDepth,
                picture(sold_out_, plate.x + kBadgeDx, plate.y + kBadgeDy, frame, plate.alpha));
      });
    }
  }

  void tray(const engine::World& world, engine::Dressing& out) const {
    const engine::Object* left = world.first("servido0");
    const engine::Object* right = world.first("servido2");
    if (!left || !right || !left->active()) return;
    bool loaded = false;
    for (const engine::KindName slot : kTraySlots) loaded = loaded || drawn(world, slot);
    if (!loaded) return;
    const double cx = (left->x + right->x) / 2, cy = left->y;
    out.add(kTrayDepth, picture(tray_, cx, cy));
    // slot 0 keeps its side, whichever way she faces
    const double step = left->x <= right->x ? kTrayDishGap : -kTrayDishGap;
    for (int slot = 0; slot < static_cast<int>(kTraySlots.size()); ++slot) {
      const engine::Object* dish = drawn(world, kTraySlots[static_cast<size_t>(slot)]);
      if (!dish) continue;
      out.add(kTrayDepth, picture(dish->sprite, cx + (slot - 1) * step, dish->y,
                                  static_cast<int>(dish->frame), dish->alpha, kTrayDishScale));
    }
  }

  // 5.6 s of shaking with no sign of an end: the glass fills as the ticks go.
  void pour(const engine::World& world, engine::Dressing& out) const {
    const auto* machine = dynamic_cast<const DrinkMachine*>(drawn(world, kDrinkMachine));
    if (!machine || drawn(world, "comida0")) return;
    const double share = machine->pour_share();
    if (share <= 0) return;
    const int frame = std::clamp(static_cast<int>(share * kPourFrames), 0, kPourFrames - 1);
    out.add(kPourDepth, picture(pour_, machine->x, machine->y + kSpoutDy, frame));
  }

  engine::SpriteId ring_, tray_, sold_out_, pour_;
};
}  // namespace

std::unique_ptr<engine::Dresser> make_station_dressing(const engine::SpriteCatalogue& sprites) {
  return std::make_unique<StationDressing>(sprites);
}

}  // namespace restaurant
