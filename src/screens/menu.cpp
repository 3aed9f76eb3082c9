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

void register_menu_kinds(engine::KindRegistry& kinds) {
  kinds.add<Title>(std::string(kTitle), std::string(kTitle), 20);
  kinds.add<ExitButton>(std::string(kExitButton), std::string(kExitButton), 10);
  // The platform's screens that the buttons open.
  kinds.shows(kinds.add<AchievementsButton>(std::string(kAchievementsButton),
                                            std::string(kAchievementsButton), 10),
              achievements_pictures());
  kinds.shows(kinds.add<LeaderboardButton>(std::string(kLeaderboardButton),
                                           std::string(kLeaderboardButton), 10),
              leaderboards_pictures());
  kinds.shows(kinds.add<PlayButton>(std::string(kPlayButton), std::string(kPlayButton), 10),
              rating_prompt_pictures());
  kinds.add<DaySelector>(std::string(kDaySelector), std::string(kDaySelector), 10);
  kinds.add<SoundSwitch>(std::string(kSoundSwitch), std::string(kSoundSwitch), 10);
}

}  // namespace screens
