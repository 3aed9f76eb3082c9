/*
 * Gathers the kind strings of the objects the screens deal with as shared constants, so code using
 * them agrees on the spelling. The sound switch and menu button take theirs from core, so a change
 * there carries over.
 */
#pragma once

#include <string_view>

#include "core/names.hpp"
#include "engine/kind_name.hpp"

namespace screens {

// The screens' kinds that the scenes place.
inline constexpr engine::KindName kTitle = "titulo";
inline constexpr engine::KindName kExitButton = "btn_exit";
inline constexpr engine::KindName kAchievementsButton = "btn_achievements";
inline constexpr engine::KindName kLeaderboardButton = "btn_leaderboard";
inline constexpr engine::KindName kPlayButton = "btn_play";
inline constexpr engine::KindName kDaySelector = "cambiar_dia_desde_menu";
inline constexpr engine::KindName kSoundSwitch = core::kSoundSwitch;
inline constexpr engine::KindName kMenuButton = core::kMenuButton;
inline constexpr engine::KindName kNewRecipeStarter = "init_room_new_recipe";
inline constexpr engine::KindName kCompletedBanner = "cartel_game_completed";
inline constexpr engine::KindName kBanknote = "billete_claro";
// The tap hints look the girl up by this same string, so both must change together.
inline constexpr engine::KindName kJumpingGirl = "final_chica_saltando";

}  // namespace screens
