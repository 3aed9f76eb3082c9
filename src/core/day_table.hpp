#pragma once

#include <array>
#include <cstddef>

namespace core {

// One row per day: its goal, how many customers may sit at once, how many dishes orders are drawn
// from (dishes 0..pool-1) and the dish that becomes available that day (0 for none).
struct DayRow {
  int goal;
  int seated_limit;
  int order_pool;
  int new_dish;
};

inline constexpr std::array<DayRow, 21> kDayTable{{
    {0, 0, 0, 0},  // days count from 1
    {1000, 2, 4, 0},  {1075, 2, 5, 4},   {1150, 2, 6, 5},  {1225, 2, 6, 0},   {1300, 2, 6, 0},
    {1375, 3, 7, 6},  {1450, 3, 7, 0},   {1350, 3, 8, 7},  {1525, 3, 8, 0},   {1600, 4, 9, 8},
    {1675, 4, 9, 0},  {1750, 4, 10, 9},  {1825, 4, 10, 0}, {1900, 4, 11, 10}, {1975, 4, 11, 0},
    {2050, 5, 11, 0}, {2125, 5, 12, 11}, {2200, 5, 12, 0}, {2300, 5, 13, 12}, {2375, 5, 13, 0},
}};

// The day from which each dish 0..12 is available.
inline constexpr std::array<int, 13> kUnlockDay{1, 1, 1, 1, 2, 3, 6, 8, 10, 12, 14, 17, 19};

// The order code of each dish: the first thirteen primes.
inline constexpr std::array<int, 13> kOrderCode{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

inline bool is_day(double nivel) {
  return nivel >= 1 && nivel <= 20 && static_cast<int>(nivel) == nivel;
}

// The row of a day 1..20; any other value has none.
inline const DayRow* day_row(double nivel) {
  return is_day(nivel) ? &kDayTable[static_cast<size_t>(nivel)] : nullptr;
}

// The dish first offered on a day, 0 for none.
inline int new_dish_on(double nivel) {
  const DayRow* row = day_row(nivel);
  return row ? row->new_dish : 0;
}

}  // namespace core
