#pragma once

namespace restaurant {

// Where the floor's furniture and HUD stand, in scene pixels, shared by the scene list and the
// objects that aim at each other's places. The customers' and the stations' places are in their
// own tables.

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
// The buttons' finger-sized boxes keep clear of every other target. The top right corner,
// between table 4 and the scene's edge, is narrower than a finger: the pause takes the top left
// corner, in the top band where a tap makes no sparkle (a sparkle over the pause panel, and its
// click after the resume, would be wrong); the menu button and the sound switch stand side by
// side in the bottom left corner, below the drink machine, left of the first station and below
// the day-result banners, which take taps at rest. The other scenes keep the menu button in the
// top left corner.
inline constexpr double kMenuButtonX = 26;
inline constexpr double kMenuButtonY = 26;
inline constexpr double kPauseButtonX = 26;
inline constexpr double kPauseButtonY = 26;
inline constexpr double kFloorMenuButtonX = 30;
inline constexpr double kFloorMenuButtonY = 423;
inline constexpr double kFloorSoundSwitchX = 110;
inline constexpr double kFloorSoundSwitchY = 423;
// The ribbon near the top, so the sign with the day number below it hangs above the waitress.
inline constexpr double kDayBannerY = 46;

}  // namespace restaurant
