/*
 * Throws a table's payment as a chain of coins that arc up, fall and add points on landing. A
 * timer on each coin starts the next, and totalmonedas keeps the chain's progress per table, so
 * the count outlives the single coins. on_step watches the height and hands over to land, which
 * pays and removes the coin.
 */
#include "restaurant/coin.hpp"

#include <string>

#include "audio/sound_board.hpp"
#include "core/constants.hpp"
#include "core/globals.hpp"
#include "core/names.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/money.hpp"
#include "restaurant/names.hpp"
#include "restaurant/rising_points.hpp"

namespace restaurant {

namespace {
constexpr int kCoinDepth = 0;
constexpr double kGravity = 0.6;
constexpr int kChainLength = 6;
constexpr int kChainGap = 4;
constexpr double kHighUp = 64;  // above this a coin passes in front of everything
constexpr int kHighUpDepth = -7;
constexpr double kLandingY = 440;
constexpr double kCoinPoints = 25;
constexpr double kColaBonus = 10;
}  // namespace

void Coin::on_create(engine::World& world) {
  const auto t = static_cast<size_t>(table_);
  hspeed = kCustomerTables[t].coin_hspeed;
  vspeed = kCustomerTables[t].coin_vspeed;
  gravity = kGravity;
  payment_ = table_payment(world, table_);
  double& thrown = core::globals(world).totalmonedas[t];
  thrown += 1;
  // Counts 1 to 5 arm the next coin; the sixth returns the count to 0, ready for the table's next
  // chain.
  if (thrown > kChainLength - 1) {
    thrown = 0;  // the last of the chain
  } else {
    arm(kNextCoinTimer, kChainGap);
  }
}

void Coin::on_timer(engine::World& world, int timer) {
  if (timer != kNextCoinTimer) return;
  const auto& t = kCustomerTables[static_cast<size_t>(table_)];
  // Starts at the money's place, not where this coin has flown to, and carries the same payment
  // on.
  world.create_as<Coin>(coin_kind(table_), t.money_x, t.money_y)->set_payment(payment_);
}

void Coin::on_step(engine::World& world) {
  if (y <= kHighUp) depth = kHighUpDepth;
  if (y > kLandingY) land(world);
}

void Coin::land(engine::World& world) {
  // A failed day pays nothing more.
  if (!world.exists(core::kDayFailed)) {
    core::Globals& g = core::globals(world);
    // A coin pays 25, or 35 with the cola bonus, so a full chain brings 150 or 210.
    g.nuevos_puntos += kCoinPoints;
    np_ = kPlainPayment;
    if (payment_ == kColaPayment) {
      g.nuevos_puntos += kColaBonus;
      np_ = kColaPayment;
    }
    audio::ask_board(world, audio::BoardCue::kCoinLanding);
    // One floating number at a time: coins landing while it shows still pay.
    if (!world.exists(kPointsSecondKind)) float_points(world, kPointsSecondKind, x, y - 20, np_);
  }
  world.destroy(this);
}

void Coin::write_vars(engine::ValueWriter& out) const {
  out.number("np", np_);
}

void register_coin_kinds(engine::KindRegistry& kinds) {
  for (int t = 0; t < core::kTables; ++t) {
    const auto coin = kinds.add_member<Coin>(coin_kind(t), "monedas", kCoinDepth, t);
    kinds.makes(coin, {std::string(kPointsSecondKind)});
  }
}

}  // namespace restaurant
