#pragma once

#include <array>
#include <string_view>

#include "core/day_table.hpp"

namespace restaurant {

// One row per dish station. The counter stations (1..7) are reached from above the counter with
// eyes down; the serving stands (8..12) from just below their own origin. The cola's walk is
// aimed from the drink machine's x, not its own.
struct DishStationRow {
  std::string_view kind;
  int dish;
  int code;        // what a pick-up puts on the tray
  int unlock_day;  // shown from this day on (the cola: whenever the machine makes one)
  double preview;  // its share of what a served order pays
  std::string_view placeholder;  // blinks in its place once the stock runs out
  int depth;
  double aim_dx;    // the walk aims this far right of the origin
  double stand_dy;  // and stops this far below it
  bool eyes_down;
  double x, y;  // the counter stations stand along the bottom, the stands beside their tables
};

inline constexpr std::array<DishStationRow, 13> kDishStations{{
    {"comida0", 0, 2, 1, 110, "", 45, 75, 50, false, 48, 338},  // at the drink machine's outlet
    {"comida1", 1, 3, 1, 50, "comida1_parpa", 30, 0, -50, true, 200, 405},
    {"comida2", 2, 5, 1, 50, "comida2_parpa", 30, 0, -50, true, 285, 405},
    {"comida3", 3, 7, 1, 50, "comida3_parpa", 30, 0, -50, true, 370, 405},
    {"comida4", 4, 11, 2, 50, "comida4_parpa", 30, 0, -50, true, 455, 405},
    {"comida5", 5, 13, 3, 50, "comida5_parpa", 30, 0, -50, true, 540, 405},
    {"comida6", 6, 17, 6, 50, "comida6_parpa", 30, 0, -50, true, 625, 405},
    {"comida7", 7, 19, 8, 50, "comida7_parpa", 30, 30, -50, true, 710, 405},
    {"comida8", 8, 23, 10, 50, "comida8_parpa", 60, 0, 10, false, 525, 246},
    {"comida9", 9, 29, 12, 50, "comida9_parpa", 60, 0, 15, false, 668, 252},
    {"comida10", 10, 31, 14, 50, "comida10_parpa", 60, 0, 15, false, 367, 246},
    {"comida11", 11, 37, 17, 50, "comida11_parpa", 60, 0, 20, false, 812, 266},
    {"comida12", 12, 41, 19, 50, "comida12_parpa", 60, 0, 20, false, 223, 256},
}};

constexpr bool table_agrees_with_day_table() {
  for (size_t d = 0; d < kDishStations.size(); ++d) {
    const auto& row = kDishStations[d];
    if (row.dish != static_cast<int>(d) || row.code != core::kOrderCode[d] ||
        row.unlock_day != core::kUnlockDay[d]) {
      return false;
    }
  }
  return true;
}
static_assert(table_agrees_with_day_table());

inline constexpr const DishStationRow& kColaRow = kDishStations[0];

}  // namespace restaurant
