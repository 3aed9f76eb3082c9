#pragma once

#include <array>
#include <string_view>

#include "core/globals.hpp"
#include "engine/animation.hpp"
#include "engine/kind_registry.hpp"
#include "engine/object.hpp"
#include "restaurant/walk.hpp"

namespace restaurant {

// What differs between the five tables.
struct CustomerTableRow {
  std::string_view customer;
  std::string_view bubble;
  std::string_view bar;
  std::array<std::string_view, 3> icons;  // the ordered dishes, first to third
  std::string_view leave_text;
  int serving_station;           // the stand whose place the waitress serves from
  double customer_stand_offset;  // below that stand, when the customer is tapped
  double bubble_stand_offset;    // below that stand, when the bubble is tapped
  std::string_view money;        // while it lies on the table the table refuses taps
  double x, y;                   // the customer's origin is at the bottom of the picture
  double money_x, money_y;       // money and coin start
  double coin_hspeed, coin_vspeed;
};

inline constexpr std::array<CustomerTableRow, 5> kCustomerTables{{
    {.customer = "cliente0",
     .bubble = "bocadillo0",
     .bar = "barra0",
     .icons = {"p01", "p02", "p03"},
     .leave_text = "sale cliente0: clientes_sentados=",
     .serving_station = 12,
     .customer_stand_offset = 20,
     .bubble_stand_offset = 20,
     .money = "dinero0",
     .x = 163,
     .y = 194,
     .money_x = 163,
     .money_y = 206,
     .coin_hspeed = 6,
     .coin_vspeed = -15},
    {.customer = "cliente1",
     .bubble = "bocadillo1",
     .bar = "barra1",
     .icons = {"p11", "p12", "p13"},
     .leave_text = "sale cliente1: clientes_sentados=",
     .serving_station = 10,
     .customer_stand_offset = 15,
     .bubble_stand_offset = 20,
     .money = "dinero1",
     .x = 307,
     .y = 176,
     .money_x = 307,
     .money_y = 188,
     .coin_hspeed = 3.65,
     .coin_vspeed = -14},
    {.customer = "cliente2",
     .bubble = "bocadillo2",
     .bar = "barra2",
     .icons = {"p21", "p22", "p23"},
     .leave_text = "sale cliente2: clientes_sentados=",
     .serving_station = 8,
     .customer_stand_offset = 10,
     .bubble_stand_offset = 20,
     .money = "dinero2",
     .x = 465,
     .y = 177,
     .money_x = 465,
     .money_y = 189,
     .coin_hspeed = 1.25,
     .coin_vspeed = -14},
    {.customer = "cliente3",
     .bubble = "bocadillo3",
     .bar = "barra3",
     .icons = {"p31", "p32", "p33"},
     .leave_text = "sale cliente3: clientes_sentados=",
     .serving_station = 9,
     .customer_stand_offset = 15,
     .bubble_stand_offset = 20,
     .money = "dinero3",
     .x = 608,
     .y = 185,
     .money_x = 608,
     .money_y = 197,
     .coin_hspeed = -1.1,
     .coin_vspeed = -15},
    {.customer = "cliente4",
     .bubble = "bocadillo4",
     .bar = "barra4",
     .icons = {"p41", "p42", "p43"},
     .leave_text = "sale cliente4: clientes_sentados=",
     .serving_station = 11,
     .customer_stand_offset = 20,
     .bubble_stand_offset = 20,
     .money = "dinero4",
     .x = 756,
     .y = 206,
     .money_x = 756,
     .money_y = 218,
     .coin_hspeed = -3.5,
     .coin_vspeed = -15},
}};

// Above each customer: the order bubble, the patience bar and the three dish icons.
inline constexpr double kBubbleY = 46;
inline constexpr double kPatienceBarY = 84;
inline constexpr double kIconY = 44;
inline constexpr std::array<double, 3> kIconOffsetX{-38, 0, 38};

// One customer object per table, reused by everyone who sits there.
class Customer final : public engine::Object {
 public:
  static constexpr int kServeTimer = kArrivalTimer;  // the waitress got there
  static constexpr int kArriveTimer = 1;
  static constexpr int kOrderTimer = 2;
  static constexpr int kLeaveTimer = 3;
  static constexpr int kFirstPlopTimer = 4;  // and the two after it, one per icon
  explicit Customer(int table);
  void on_create(engine::World& world) override;
  void on_timer(engine::World& world, int timer) override;
  void on_tap(engine::World& world, double x, double y) override;
  void write_vars(engine::ValueWriter& out) const override;

  int table() const { return table_; }
  // Seated from its arrival until its leaving; a leaving started again after that is a repeat.
  bool seated() const { return seated_; }

  double im = core::kUnset;
  double scalex = core::kUnset;
  double vel = core::kUnset;

 private:
  void arrive(engine::World& world);
  void show_order(engine::World& world);
  void leave(engine::World& world);

  int table_;
  bool seated_ = false;
  engine::Timeline timeline0_;
};

class SpeechBubble final : public engine::Object {
 public:
  explicit SpeechBubble(int table) : table_(table) {}
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;

 private:
  int table_;
};

class PatienceBar final : public engine::Object {
 public:
  explicit PatienceBar(int table) : table_(table) {}
  void on_create(engine::World& world) override;

 private:
  int table_;
};

class OrderIcon final : public engine::Object {
 public:
  explicit OrderIcon(int /*member*/) {}
  void on_create(engine::World& world) override;
};

// customers, bubbles, bars, icons
void register_customer_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
