#pragma once

#include <array>

#include "core/constants.hpp"

namespace core {

// The floor's layout in scene pixels, shared by the scene list and the objects that aim at
// each other's places.

struct TableLayout {
  double customer_x, customer_y;  // the customer's origin is at the bottom of the picture
  double money_x, money_y;        // money and coin start
  double coin_hspeed, coin_vspeed;
};

inline constexpr std::array<TableLayout, kTables> kTableLayout{{
    {163, 194, 163, 206, 6, -15},
    {307, 176, 307, 188, 3.65, -14},
    {465, 177, 465, 189, 1.25, -14},
    {608, 185, 608, 197, -1.1, -15},
    {756, 206, 756, 218, -3.5, -15},
}};

inline constexpr double kBubbleY = 46;
inline constexpr double kPatienceBarY = 84;
inline constexpr double kIconY = 44;
inline constexpr std::array<double, 3> kIconOffsetX{-38, 0, 38};

struct StationLayout {
  double x, y;
};

// Stations 1..7 stand on the counter along the bottom; 8..12 on the stands beside the tables,
// each serving one table.
inline constexpr std::array<StationLayout, 13> kStationLayout{{
    {48, 338},  // the cola, at the drink machine's outlet
    {200, 405},
    {285, 405},
    {370, 405},
    {455, 405},
    {540, 405},
    {625, 405},
    {710, 405},
    {525, 246},
    {668, 252},
    {367, 246},
    {812, 266},
    {223, 256},
}};

inline constexpr double kColaX = kStationLayout[0].x;
inline constexpr double kColaY = kStationLayout[0].y;
// Its stand point (x + 75) falls inside the machine's arrival window 116..130.
inline constexpr double kDrinkMachineX = 48;
inline constexpr double kDrinkMachineY = 300;
inline constexpr double kTrashX = 805;
inline constexpr double kTrashY = 405;
inline constexpr double kWaitressStartX = 430;
inline constexpr double kWaitressStartY = 330;

inline constexpr double kLabelHiddenY = 528;
inline constexpr double kLabelShownY = 458;
inline constexpr double kLabelScoreX = 470;
inline constexpr double kLabelDayX = 16;
inline constexpr double kLabelGoalX = 180;

inline constexpr double kClockX = 44;
inline constexpr double kClockY = 104;
inline constexpr double kTelephoneX = 44;
inline constexpr double kTelephoneY = 176;
inline constexpr double kMenuButtonX = 26;
inline constexpr double kMenuButtonY = 26;
inline constexpr double kPauseButtonX = 76;
inline constexpr double kPauseButtonY = 26;
inline constexpr double kFloorSoundSwitchX = 826;
inline constexpr double kFloorSoundSwitchY = 28;
inline constexpr double kDayBannerY = 170;

inline constexpr int kBanknotes = 8;

}  // namespace core
