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
    {"cliente0",
     "bocadillo0",
     "barra0",
     {"p01", "p02", "p03"},
     "sale cliente0: clientes_sentados=",
     12,
     20,
     20,
     "dinero0",
     163,
     194,
     163,
     206,
     6,
     -15},
    {"cliente1",
     "bocadillo1",
     "barra1",
     {"p11", "p12", "p13"},
     "sale cliente1: clientes_sentados=",
     10,
     15,
     20,
     "dinero1",
     307,
     176,
     307,
     188,
     3.65,
     -14},
    {"cliente2",
     "bocadillo2",
     "barra2",
     {"p21", "p22", "p23"},
     "sale cliente2: clientes_sentados=",
     8,
     10,
     20,
     "dinero2",
     465,
     177,
     465,
     189,
     1.25,
     -14},
    {"cliente3",
     "bocadillo3",
     "barra3",
     {"p31", "p32", "p33"},
     "sale cliente3: clientes_sentados=",
     9,
     15,
     20,
     "dinero3",
     608,
     185,
     608,
     197,
     -1.1,
     -15},
    {"cliente4",
     "bocadillo4",
     "barra4",
     {"p41", "p42", "p43"},
     "sale cliente4: clientes_sentados=",
     11,
     20,
     20,
     "dinero4",
     756,
     206,
     756,
     218,
     -3.5,
     -15},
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
