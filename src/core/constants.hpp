#pragma once

namespace core {

inline constexpr int kDays = 20;
inline constexpr int kDishes = 13;  // dish 0 is the cola
inline constexpr int kTables = 5;

}  // namespace core
