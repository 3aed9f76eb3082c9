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
    {.kind = "comida0",
     .dish = 0,
     .code = 2,
     .unlock_day = 1,
     .preview = 110,
     .placeholder = "",
     .depth = 45,
     .aim_dx = 75,
     .stand_dy = 50,
     .eyes_down = false,
     .x = 48,
     .y = 338},  // at the drink machine's outlet
    {.kind = "comida1",
     .dish = 1,
     .code = 3,
     .unlock_day = 1,
     .preview = 50,
     .placeholder = "comida1_parpa",
     .depth = 30,
     .aim_dx = 0,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 200,
     .y = 405},
    {.kind = "comida2",
     .dish = 2,
     .code = 5,
     .unlock_day = 1,
     .preview = 50,
     .placeholder = "comida2_parpa",
     .depth = 30,
     .aim_dx = 0,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 285,
     .y = 405},
    {.kind = "comida3",
     .dish = 3,
     .code = 7,
     .unlock_day = 1,
     .preview = 50,
     .placeholder = "comida3_parpa",
     .depth = 30,
     .aim_dx = 0,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 370,
     .y = 405},
    {.kind = "comida4",
     .dish = 4,
     .code = 11,
     .unlock_day = 2,
     .preview = 50,
     .placeholder = "comida4_parpa",
     .depth = 30,
     .aim_dx = 0,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 455,
     .y = 405},
    {.kind = "comida5",
     .dish = 5,
     .code = 13,
     .unlock_day = 3,
     .preview = 50,
     .placeholder = "comida5_parpa",
     .depth = 30,
     .aim_dx = 0,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 540,
     .y = 405},
    {.kind = "comida6",
     .dish = 6,
     .code = 17,
     .unlock_day = 6,
     .preview = 50,
     .placeholder = "comida6_parpa",
     .depth = 30,
     .aim_dx = 0,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 625,
     .y = 405},
    {.kind = "comida7",
     .dish = 7,
     .code = 19,
     .unlock_day = 8,
     .preview = 50,
     .placeholder = "comida7_parpa",
     .depth = 30,
     .aim_dx = 30,
     .stand_dy = -50,
     .eyes_down = true,
     .x = 710,
     .y = 405},
    {.kind = "comida8",
     .dish = 8,
     .code = 23,
     .unlock_day = 10,
     .preview = 50,
     .placeholder = "comida8_parpa",
     .depth = 60,
     .aim_dx = 0,
     .stand_dy = 10,
     .eyes_down = false,
     .x = 525,
     .y = 246},
    {.kind = "comida9",
     .dish = 9,
     .code = 29,
     .unlock_day = 12,
     .preview = 50,
     .placeholder = "comida9_parpa",
     .depth = 60,
     .aim_dx = 0,
     .stand_dy = 15,
     .eyes_down = false,
     .x = 668,
     .y = 252},
    {.kind = "comida10",
     .dish = 10,
     .code = 31,
     .unlock_day = 14,
     .preview = 50,
     .placeholder = "comida10_parpa",
     .depth = 60,
     .aim_dx = 0,
     .stand_dy = 15,
     .eyes_down = false,
     .x = 367,
     .y = 246},
    {.kind = "comida11",
     .dish = 11,
     .code = 37,
     .unlock_day = 17,
     .preview = 50,
     .placeholder = "comida11_parpa",
     .depth = 60,
     .aim_dx = 0,
     .stand_dy = 20,
     .eyes_down = false,
     .x = 812,
     .y = 266},
    {.kind = "comida12",
     .dish = 12,
     .code = 41,
     .unlock_day = 19,
     .preview = 50,
     .placeholder = "comida12_parpa",
     .depth = 60,
     .aim_dx = 0,
     .stand_dy = 20,
     .eyes_down = false,
     .x = 223,
     .y = 256},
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
