#pragma once

#include <array>
#include <cstddef>

#include "core/day_table.hpp"
#include "engine/object.hpp"

namespace shop {

inline constexpr int kRestockDishes = 12;

// One restock item per dish: where it stands, the day from which it is offered and what one
// portion costs.
struct ItemRow {
  double x, y;
  int day;
  int price;
};

inline constexpr std::array<ItemRow, kRestockDishes> kItemRows{{
    {128, 96, 1, 15},   // dish 1
    {320, 96, 1, 15},   // dish 2
    {512, 96, 1, 15},   // dish 3
    {688, 96, 2, 10},   // dish 4
    {128, 224, 3, 10},  // dish 5
    {320, 224, 6, 10},  // dish 6
    {512, 224, 8, 10},  // dish 7
    {688, 224, 10, 5},  // dish 8
    {128, 336, 12, 5},  // dish 9
    {320, 336, 14, 5},  // dish 10
    {512, 352, 17, 5},  // dish 11
    {688, 352, 19, 5},  // dish 12
}};

constexpr const ItemRow& item_row(int dish) {
  return kItemRows[static_cast<size_t>(dish - 1)];
}

// An item is offered from the day its dish is unlocked.
constexpr bool items_follow_unlock_days() {
  for (int dish = 1; dish <= kRestockDishes; ++dish) {
    if (item_row(dish).day != core::kUnlockDay[static_cast<size_t>(dish)]) return false;
  }
  return true;
}
static_assert(items_follow_unlock_days());

// Item of the restock panel for one dish: each tap adds a portion to the basket, up to three.
class RestockItem final : public engine::Object {
 public:
  explicit RestockItem(int dish) : dish_(dish) {}
  void on_create(engine::World& world) override;
  void on_tap(engine::World& world, double x, double y) override;

 private:
  int dish_;
};

// Shows how many portions the basket holds for one dish; its frames are 0..3 portions.
class QuantityIndicator final : public engine::Object {
 public:
  void on_create(engine::World&) override { frame_speed = 0; }
};

}  // namespace shop
