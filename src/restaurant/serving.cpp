#include "restaurant/serving.hpp"

#include <algorithm>
#include <string>

#include "audio/names.hpp"
#include "audio/sound_board.hpp"
#include "core/globals.hpp"
#include "restaurant/customers.hpp"
#include "restaurant/layout.hpp"
#include "restaurant/money.hpp"
#include "restaurant/orders.hpp"
#include "restaurant/rising_points.hpp"
#include "restaurant/tray_contents.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
constexpr int kLeaveAfterPaying = 45;
constexpr int kSorryDelay = 30;
// From the text's start (30 above her feet) to just over her head, a 112 px picture.
constexpr double kLossOverHeadDy = -104;

struct Point {
  double x, y;
};

Point score_label_position(const engine::World& world) {
  if (const engine::Object* label = world.first(audio::kScoreLabel)) return {label->x, label->y};
  return {kLabelScoreX, kLabelShownY};
}

void pay(engine::World& world, Customer& customer) {
  clear_tray(world);
  customer.arm(Customer::kLeaveTimer, kLeaveAfterPaying);
  audio::ask_board(world, audio::BoardCue::kThankYou);
  const int table = customer.table();
  const auto& t = kCustomerTables[static_cast<size_t>(table)];
  // The table's cola flag follows only when the customer leaves; the money knows its order now.
  world.create_as<Money>(t.money, t.money_x, t.money_y)
      ->set_payment(order_has_cola(world, table) ? kColaPayment : kPlainPayment);
}

// The tray stays as it is, for the next customer or the trash.
void penalise(engine::World& world, Customer& customer) {
  customer.arm(Customer::kLeaveTimer, 1);
  const Point at{customer.x, customer.y};
  world.create("cara_enfadada", at.x + 42, at.y - 100);
  audio::ask_board(world, audio::BoardCue::kSorry, kSorryDelay);
  const double penalty = -5.0 * world.random().irandom(1, 5);
  // The loss shows over her head rather than on her chin, where the rules put the text's start.
  if (RisingPoints* loss = float_points(world, kPointsFirstKind, at.x, at.y - 30, penalty)) {
    loss->show_centred_at(kLossOverHeadDy);
  }
  const Point label = score_label_position(world);
  float_points(world, kPointsFirstKind, label.x, label.y - 20, penalty);
  // The floor at 0 only softens a penalty: a debt left by a restock on credit stays a debt.
  double& score = core::globals(world).score;
  score = std::min(score, std::max(0.0, score + penalty));
}
}  // namespace

void serve_check(engine::World& world, Customer& customer) {
  stand_waitress(world);
  if (tray_is_empty(world)) return;
  if (order_matches_tray(world, customer.table())) {
    pay(world, customer);
  } else {
    penalise(world, customer);
  }
}

}  // namespace restaurant
