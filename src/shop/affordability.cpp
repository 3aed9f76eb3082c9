/*
 * Works out what the balance can still pay and draws the signs for it over the restock panel. The
 * balance is the score less the basket's running cost, and the price tests here all start from it.
 * After each step the dresser compares the basket with the one it saw a step earlier to spot
 * portions taken without the money; drawing then reads the recorded step numbers to place the
 * shaking signs. It only reads the globals and never alters the basket or the score.
 */
#include "shop/affordability.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "shop/items.hpp"
#include "shop/names.hpp"

namespace shop {

namespace {
constexpr double kFullBasket = 3;
constexpr double kPlusX = 41, kPlusY = 4;     // where the item's picture has its '+'
constexpr double kCoinDx = 11, kCoinDy = 11;  // the struck coin on the '+''s lower right
constexpr double kBalanceCoinDx = 138, kBalanceCoinDy = 12;  // over the balance plate's coin
constexpr std::uint64_t kShakeSteps = 18;
constexpr double kShakePeriod = 6;  // steps
constexpr double kShakePixels = 4, kShakeDegrees = 12;

bool on_offer(const core::Globals& g, int dish) {
  return g.nivel >= item_row(dish).day && g.compra[static_cast<size_t>(dish)] < kFullBasket;
}

class Affordability final : public engine::Dresser {
 public:
  explicit Affordability(const engine::SpriteCatalogue& sprites)
      : dim_(sprites.find("comprar_sin_saldo")), coin_(sprites.find("sin_saldo")) {}

  // A portion the balance could not pay, taken all the same, starts its item's shake.
  void after_step(const engine::World& world) override {
    const engine::Object* panel = world.first(kPanel);
    if (!panel) {
      // Forgetting the panel makes the next one start afresh, even with a basket that differs.
      panel_ = 0;
      return;
    }
    const core::Globals& g = core::globals(world);
    if (panel->id() == panel_) {
      for (int dish = 1; dish <= kRestockDishes; ++dish) {
        const auto d = static_cast<size_t>(dish);
        // balance_ is still the amount before this step's purchase. With 8 left and a price of 10,
        // a basket going from 1 to 2 starts the shake; with exactly 10 left it does not.
        if (g.compra[d] > basket_[d] && balance_ < item_row(dish).price) shaken_[d] = world.steps();
      }
    } else {
      panel_ = panel->id();
      // A newly seen panel only has its basket recorded, so portions already in it do not count as
      // taps.
      shaken_.fill(0);
    }
    basket_ = g.compra;
    balance_ = balance(g);
  }

  void dress(const engine::World& world, engine::Dressing& out) const override {
    // The items come 10 steps after the panel; their signs come with them.
    const engine::Object* first = world.first("comprar_comida1");
    if (!first || !first->active() || !world.exists(kPanel)) return;
    const core::Globals& g = core::globals(world);
    const double alpha = first->alpha;
    for (int dish = 1; dish <= kRestockDishes; ++dish) {
      if (!on_offer(g, dish) || affordable(g, dish)) continue;
      const ItemRow& row = item_row(dish);
      const double shake = shake_at(world, dish);
      const double x = row.x + kPlusX + kShakePixels * shake, y = row.y + kPlusY;
      // The plus both slides and tilts with the shake; the coin slides along but stays upright.
      out.add(kIndicatorDepth, {dim_, 0, x, y, 1, 1, kShakeDegrees * shake, alpha, 0xFFFFFF});
      out.add(kIndicatorDepth, {coin_, 0, x + kCoinDx, y + kCoinDy, 1, 1, 0, alpha, 0xFFFFFF});
    }
    const engine::Object* label = world.first(kBalanceLabel);
    if (label && label->active() && balance_short(g)) {
      out.add(kControlDepth, {coin_, 0, label->x + kBalanceCoinDx, label->y + kBalanceCoinDy, 1, 1,
                              0, label->alpha, 0xFFFFFF});
    }
  }

  std::vector<Dressed> pictures() const override {
    return {{std::string(kPanel), dim_}, {std::string(kPanel), coin_}};
  }

 private:
  // -1..1, dying away over the shake's steps; 0 when still.
  double shake_at(const engine::World& world, int dish) const {
    const std::uint64_t began = shaken_[static_cast<size_t>(dish)];
    if (began == 0 || world.steps() - began >= kShakeSteps) return 0;
    const auto t = static_cast<double>(world.steps() - began);
    // Three swings of 6 steps, fading in a straight line to nothing at step 18. At t = 1 the sine
    // is 0.87 and the fade 17/18, giving 0.82: about 3.3 pixels and 9.8 degrees.
    return std::sin(t * 2 * std::numbers::pi / kShakePeriod) * (1 - t / kShakeSteps);
  }

  engine::SpriteId dim_, coin_;
  engine::ObjectId panel_ = 0;  // the panel the basket below was seen in
  // Indexed by dish number from 1 to 12, so slot 0 goes unused.
  std::array<double, 13> basket_{};
  double balance_ = 0;
  std::array<std::uint64_t, 13> shaken_{};  // the step each item's shake began; 0 for none
};
}  // namespace

double balance(const core::Globals& g) {
  return g.score - g.importe_comprado;
}

bool affordable(const core::Globals& g, int dish) {
  return balance(g) >= item_row(dish).price;
}

// On day 1 a balance of 12 is short, as dishes 1 to 3 cost 15; on day 2 dish 4 at 10 makes it
// enough, until that dish's basket is full. With nothing on offer only a negative balance is
// short.
bool balance_short(const core::Globals& g) {
  if (balance(g) < 0) return true;
  bool offered = false;
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    if (!on_offer(g, dish)) continue;
    if (affordable(g, dish)) return false;
    offered = true;
  }
  return offered;
}

void add_affordability(engine::World& world) {
  world.add_dresser(std::make_unique<Affordability>(world.sprites()));
}

}  // namespace shop
