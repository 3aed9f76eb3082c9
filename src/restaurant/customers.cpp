#include "restaurant/customers.hpp"

#include "audio/sound_board.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/names.hpp"
#include "engine/world.hpp"
#include "restaurant/gate.hpp"
#include "restaurant/orders.hpp"
#include "restaurant/rising_points.hpp"
#include "restaurant/serving.hpp"
#include "restaurant/station_table.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

namespace {
constexpr int kCharacters = 16;
constexpr int kFirstFemaleCharacter = 9;
constexpr int kFadeSteps = 60;
constexpr int kOrderWaitLow = 60, kOrderWaitHigh = 120;
constexpr int kPatienceLow = 2400, kPatienceHigh = 3000;
constexpr int kBubblePopSteps = 30;
constexpr double kBubblePopFrom = 0.85;
constexpr double kBarFrames = 60;  // the bar runs through all of them over the patience

// Each icon fades in this long after the bubble; its plop sounds two steps earlier.
constexpr std::array<int, 3> kIconDelay{15, 30, 45};
constexpr std::array<int, 3> kPlopDelay{13, 28, 43};

// Three quick blinks and a rest.
engine::Timeline make_timeline0() {
  // Each pair is a step and a frame: frame 1 shows from 12, 36 and 60 for 12 steps each, then
  // frame 0 holds to the end at 180.
  return {{{0, 0}, {12, 1}, {24, 0}, {36, 1}, {48, 0}, {60, 1}, {72, 0}, {150, 0}}, 180};
}

const CustomerTableRow& row(int table) {
  return kCustomerTables[static_cast<size_t>(table)];
}

// Runs f on every object of the kind; when there are none, nothing happens.
template <class F>
void each(engine::World& world, std::string_view kind, F&& f) {
  for (engine::Object* o : world.all(kind)) f(*o);
}

// The globals hold counts as doubles: 3 gives "3" without decimals, while 2.5 would give "2.5".
std::string count_text(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, v == std::floor(v) ? "%.0f" : "%g", v);
  return buffer;
}

// Alpha is exactly 1 only when no fade is under way, so someone still coming in or already leaving
// can't be tapped.
bool tappable(const engine::Object& customer) {
  return customer.visible && customer.alpha == 1;
}

bool table_refuses_taps(const engine::World& world, int table) {
  return floor_taps_blocked(world) || world.exists(row(table).money);
}

// The customer and its bubble both send the waitress to the table's serving stand; only how far
// below it she stops differs. The walk is always timed to the customer itself.
void send_to_table(engine::World& world, engine::Object& customer, int table, double stand_offset) {
  // Table 1 uses station 10 and stops 15 below it for the customer, 20 for the bubble; table 0
  // uses station 12 and 20 for both.
  const auto& stand = kDishStations[static_cast<size_t>(row(table).serving_station)];
  WalkOrder order;
  order.compare_x = stand.x;
  order.equal_faces_left = true;
  order.pose = kWalkingPose;
  order.stand_x = stand.x;
  order.stand_y = stand.y + stand_offset;
  order.distance_x = customer.x;
  order.distance_y = customer.y;
  // The customer is passed as the target even for a bubble tap, so its own kServeTimer handles the
  // arrival.
  send_waitress(world, customer, order);
}
}  // namespace

// ---------------------------------------------------------------- customer

Customer::Customer(int table) : table_(table), timeline0_(make_timeline0()) {}

void Customer::on_create(engine::World&) {
  frame_speed = 0;
  visible = false;
}

void Customer::on_timer(engine::World& world, int timer) {
  switch (timer) {
    case kServeTimer:
      serve_check(world, *this);
      break;
    case kArriveTimer:
      arrive(world);
      break;
    case kOrderTimer:
      show_order(world);
      break;
    case kLeaveTimer:
      leave(world);
      break;
    case kFirstPlopTimer:
    case kFirstPlopTimer + 1:
    case kFirstPlopTimer + 2:
      audio::play_cue(world, "plop");
      break;
    default:
      break;
  }
}

void Customer::arrive(engine::World& world) {
  core::Globals& g = core::globals(world);
  // The spawner has already marked the table in mesa; the head count rises only here. leave takes
  // it back once, with seated_ as the guard between the two.
  g.clientes_sentados += 1;
  seated_ = true;
  // Kept until the next arrival, since leave picks the goodbye by it: 0 to 8 get one voice, 9 to
  // 15 the other.
  im = world.random().irandom(0, kCharacters - 1);
  set_sprite("personaje" + std::to_string(static_cast<int>(im)));
  scalex = world.random().irandom(0, 1) == 0 ? -1 : 1;
  xscale = scalex;
  frame_speed = 0;
  visible = true;
  run_timeline(&timeline0_, true);
  fade(0, 1, kFadeSteps, engine::Ease::QuintOut);
  // The shortest wait equals the 60-step fade, so the order doesn't show before the customer is
  // fully in sight.
  arm(kOrderTimer, world.random().irandom(kOrderWaitLow, kOrderWaitHigh));
  audio::ask_board(world,
                   im >= kFirstFemaleCharacter ? audio::BoardCue::kHello : audio::BoardCue::kHey);
}

void Customer::show_order(engine::World& world) {
  const CustomerTableRow& r = row(table_);
  each(world, r.bubble, [](engine::Object& b) {
    b.visible = true;
    b.scale(kBubblePopFrom, kBubblePopFrom, 1, 1, kBubblePopSteps, engine::Ease::Pop);
  });
  each(world, r.bar, [](engine::Object& b) { b.visible = true; });
  // Patience in steps, used for both the bar's speed and the leave timer, so that the two end
  // together.
  vel = world.random().irandom(kPatienceLow, kPatienceHigh);
  each(world, r.bar, [this](engine::Object& b) {
    b.frame = 0;
    // A patience of 2400 gives 60 / 2400 = 0.025 frames a step, one of 3000 gives 0.02.
    b.frame_speed = kBarFrames / vel;
  });
  arm(kLeaveTimer, static_cast<int>(vel));

  // Has to come before the icons are set up, as they take their frames from pedido.
  draw_order(world, table_);
  const auto& pedido = core::globals(world).pedido[static_cast<size_t>(table_)];
  for (size_t i = 0; i < 3; ++i) {
    each(world, r.icons[i], [&](engine::Object& icon) {
      icon.frame_speed = 0;
      icon.frame = pedido[i];
      // The last guest's fade left alpha at 1. Reset to 0, the icon is visible but unseen until
      // its delay is over, then a one-step fade makes it appear at once.
      icon.alpha = 0;
      icon.visible = true;
      icon.fade(0, 1, 1, engine::Ease::Linear, kIconDelay[i]);
    });
    arm(kFirstPlopTimer + static_cast<int>(i), kPlopDelay[i]);
  }
  set_order_codes(world, table_);
}

void Customer::leave(engine::World& world) {
  // A leaving started again for someone already gone (the waitress arrived late with a loaded
  // tray) must not count them out twice: the spawner trusts the count and the tables to agree.
  if (!seated_) return;
  seated_ = false;

  const CustomerTableRow& r = row(table_);
  arm(kOrderTimer, engine::kIdle);
  each(world, r.bubble, [](engine::Object& b) { b.visible = false; });
  each(world, r.bar, [](engine::Object& b) {
    b.visible = false;
    b.frame_speed = 0;
  });
  for (std::string_view icon : r.icons) {
    each(world, icon, [](engine::Object& o) { o.visible = false; });
  }

  core::Globals& g = core::globals(world);
  const auto t = static_cast<size_t>(table_);
  g.clientes_sentados -= 1;
  world.log(std::string(r.leave_text) + count_text(g.clientes_sentados));
  g.mesa[t] = 0;
  for (size_t i = 0; i < 3; ++i) g.pedido[t][i] = core::kNoOrder;
  g.coca[t] = order_has_cola(world, table_) ? 1 : 0;
  g.pe[t].fill(core::kNoOrder);

  if (!world.exists(core::kDayFailed) && !world.exists(core::kDayCompleted)) {
    audio::ask_board(world, im >= kFirstFemaleCharacter ? audio::BoardCue::kByeChica
                                                        : audio::BoardCue::kByeChico);
  }
  fade(1, 0, kFadeSteps, engine::Ease::Linear);
}

void Customer::on_tap(engine::World& world, double, double) {
  if (!tappable(*this)) return;
  if (table_refuses_taps(world, table_)) return;
  send_to_table(world, *this, table_, row(table_).customer_stand_offset);
}

void Customer::write_vars(engine::ValueWriter& out) const {
  out.number("im", im);
  out.number("scalex", scalex);
  out.number("vel", vel);
}

// ---------------------------------------------------------------- bubble, bar, icons

void SpeechBubble::on_create(engine::World&) {
  frame_speed = 0;
  visible = false;
}

void SpeechBubble::on_tap(engine::World& world, double, double) {
  // The bubble follows the customer's state: with none found, or one in mid-fade, the tap is
  // ignored.
  auto* customer = world.first_as<Customer>(row(table_).customer);
  if (!customer || customer->alpha != 1 || !visible) return;
  if (table_refuses_taps(world, table_)) return;
  send_to_table(world, *customer, table_, row(table_).bubble_stand_offset);
}

void PatienceBar::on_create(engine::World&) {
  visible = false;
  // Only the first table's bar stops itself; the others run on unseen until their order shows,
  // which starts them from frame 0 anyway.
  if (table_ == 0) frame_speed = 0;
}

void OrderIcon::on_create(engine::World&) {
  frame_speed = 0;
  visible = false;
}

// ---------------------------------------------------------------- registration

void register_customer_kinds(engine::KindRegistry& kinds) {
  for (int t = 0; t < core::kTables; ++t) {
    const CustomerTableRow& r = row(t);
    const auto customer = kinds.add_member<Customer>(std::string(r.customer), "personaje0", 100, t);
    std::vector<std::string> looks;
    looks.reserve(static_cast<size_t>(kCharacters));
    for (int im = 0; im < kCharacters; ++im) looks.push_back("personaje" + std::to_string(im));
    kinds.shows(customer, std::move(looks));
    // What serving it brings: the money or the angry face, and the points either way.
    kinds.makes(customer, {std::string(r.money), "cara_enfadada", std::string(kPointsFirstKind),
                           std::string(kPointsSecondKind)});
    // Down to a finger's height: the top band stays as it is, the customer below is the same
    // table's.
    kinds.taps_within(kinds.add_member<SpeechBubble>(std::string(r.bubble), "bocadillo", 90, t),
                      {-60, -28, 60, -28 + engine::kFingerSize});
    kinds.add_member<PatienceBar>(std::string(r.bar), "barra", 85, t);
    for (int i = 0; i < 3; ++i) {
      kinds.add_member<OrderIcon>(std::string(r.icons[static_cast<size_t>(i)]), "comida_iconos", 80,
                                  t * 3 + i);
    }
  }
}

}  // namespace restaurant
