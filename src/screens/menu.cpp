/*
 * Registers the main menu's objects: the title, its buttons, the day selector and the sound
 * switch. Buttons that can open a platform screen also list that screen's pictures.
 */
#include "screens/menu_buttons.hpp"
#include "screens/menu_day_selector.hpp"
#include "screens/menu_play.hpp"
#include "screens/menu_sound_switch.hpp"
#include "screens/menu_title.hpp"
#include "screens/platform_screens.hpp"
#include "screens/screen_kinds.hpp"

namespace screens {

void register_menu_kinds(engine::KindRegistry& kinds) {
  kinds.add<Title>("titulo", "titulo", 20);
  kinds.add<ExitButton>("btn_exit", "btn_exit", 10);
  // The platform's screens that the buttons open.
  kinds.shows(kinds.add<AchievementsButton>("btn_achievements", "btn_achievements", 10),
              achievements_pictures());
  kinds.shows(kinds.add<LeaderboardButton>("btn_leaderboard", "btn_leaderboard", 10),
              leaderboards_pictures());
  // The play button lists the rating prompt's pictures because its music timer, not its tap, can
  // bring the prompt up.
  kinds.shows(kinds.add<PlayButton>("btn_play", "btn_play", 10), rating_prompt_pictures());
  kinds.add<DaySelector>("cambiar_dia_desde_menu", "cambiar_dia_desde_menu", 10);
  kinds.add<SoundSwitch>("btn_musica", "btn_musica", 10);
}

}  // namespace screens
