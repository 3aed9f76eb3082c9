#include "shop/locked_cards.hpp"

#include <memory>
#include <string>

#include "core/globals.hpp"
#include "shop/items.hpp"
#include "shop/names.hpp"

namespace shop {

namespace {
constexpr int kFirstLockable = 4;  // dishes 1..3 are there from day 1
constexpr double kFullBasket = 3;
constexpr double kPlusX = 41, kPlusY = 4;  // where the item's picture has its '+'

class LockedCards final : public engine::Dresser {
 public:
  explicit LockedCards(const engine::SpriteCatalogue& sprites)
      : card_(sprites.find("comprar_bloqueado")), full_(sprites.find("comprar_lleno")) {}

  void dress(const engine::World& world, engine::Dressing& out) const override {
    // The items come 10 steps after the panel; the locked cards come with them.
    const engine::Object* first = world.first("comprar_comida1");
    if (!first || !first->active() || !world.exists(kPanel)) return;
    const core::Globals& g = core::globals(world);
    const double day = g.nivel;
    // A full basket takes no more: its '+' gives way to a tick.
    for (int dish = 1; dish <= kRestockDishes; ++dish) {
      const ItemRow& row = item_row(dish);
      if (day < row.day || g.compra[static_cast<size_t>(dish)] < kFullBasket) continue;
      out.add(kIndicatorDepth,
              {full_, 0, row.x + kPlusX, row.y + kPlusY, 1, 1, 0, first->alpha, 0xFFFFFF});
    }
    for (int dish = kFirstLockable; dish <= kRestockDishes; ++dish) {
      const ItemRow& row = item_row(dish);
      if (day >= row.day) continue;
      out.add(kControlDepth,
              {card_, dish - kFirstLockable, row.x, row.y, 1, 1, 0, first->alpha, 0xFFFFFF});
    }
  }

  std::vector<Dressed> pictures() const override {
    return {{std::string(kPanel), card_}, {std::string(kPanel), full_}};
  }

 private:
  engine::SpriteId card_, full_;
};
}  // namespace

void add_locked_cards(engine::World& world) {
  world.add_dresser(std::make_unique<LockedCards>(world.sprites()));
}

}  // namespace shop
