#include <string>

#include "screens/menu_buttons.hpp"
#include "screens/menu_day_selector.hpp"
#include "screens/menu_play.hpp"
#include "screens/menu_sound_switch.hpp"
#include "screens/menu_title.hpp"
#include "screens/names.hpp"
#include "screens/platform_screens.hpp"
#include "screens/screen_kinds.hpp"

namespace screens {

namespace {
// The buttons' pictures, at rest: a pop-in's overshoot grows the picture, not what takes the tap,
// so two buttons side by side never share one.
constexpr double kRoundButton = 84;
constexpr double kPlayWidth = 230, kPlayHeight = 100;
}  // namespace

void register_menu_kinds(engine::KindRegistry& kinds) {
  kinds.add<Title>(std::string(kTitle), std::string(kTitle), 20);
  kinds.taps_within(kinds.add<ExitButton>(std::string(kExitButton), std::string(kExitButton), 10),
                    engine::finger_box(kRoundButton, kRoundButton));
  // The platform's screens that the buttons open.
  const auto achievements = kinds.add<AchievementsButton>(std::string(kAchievementsButton),
                                                          std::string(kAchievementsButton), 10);
  kinds.shows(achievements, achievements_pictures());
  kinds.taps_within(achievements, engine::finger_box(kRoundButton, kRoundButton));
  const auto leaderboard = kinds.add<LeaderboardButton>(std::string(kLeaderboardButton),
                                                        std::string(kLeaderboardButton), 10);
  kinds.shows(leaderboard, leaderboards_pictures());
  kinds.taps_within(leaderboard, engine::finger_box(kRoundButton, kRoundButton));
  const auto play = kinds.add<PlayButton>(std::string(kPlayButton), std::string(kPlayButton), 10);
  kinds.shows(play, rating_prompt_pictures());
  kinds.taps_within(play, engine::finger_box(kPlayWidth, kPlayHeight));
  kinds.add<DaySelector>(std::string(kDaySelector), std::string(kDaySelector), 10);
  // Its picture twitches about three quarters of a finger; the box stays still.
  kinds.taps_within(
      kinds.add<SoundSwitch>(std::string(kSoundSwitch), std::string(kSoundSwitch), 10),
      engine::finger_box());
}

}  // namespace screens
