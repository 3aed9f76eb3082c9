#pragma once

#include <string_view>

namespace screens {

// The screens' kinds that the scenes place.
inline constexpr std::string_view kTitle = "titulo";
inline constexpr std::string_view kExitButton = "btn_exit";
inline constexpr std::string_view kAchievementsButton = "btn_achievements";
inline constexpr std::string_view kLeaderboardButton = "btn_leaderboard";
inline constexpr std::string_view kPlayButton = "btn_play";
inline constexpr std::string_view kDaySelector = "cambiar_dia_desde_menu";
inline constexpr std::string_view kSoundSwitch = "btn_musica";
inline constexpr std::string_view kMenuButton = "btn_menu";
inline constexpr std::string_view kNewRecipeStarter = "init_room_new_recipe";
inline constexpr std::string_view kCompletedBanner = "cartel_game_completed";
inline constexpr std::string_view kBanknote = "billete_claro";
inline constexpr std::string_view kJumpingGirl = "final_chica_saltando";

}  // namespace screens
