#pragma once

#include <string_view>

#include "engine/kind_name.hpp"

namespace core {

// Core's kinds that other folders name.
inline constexpr engine::KindName kGlobalsHolder = "vars";
inline constexpr engine::KindName kBootLogo = "logo_inicio";
inline constexpr engine::KindName kMenuBackground = "fondo_menu";
inline constexpr engine::KindName kNewRecipeBackground = "fondo_new_recipe";
inline constexpr engine::KindName kCompletedBackground = "fondo_completed";
inline constexpr engine::KindName kClockFace = "reloj";
inline constexpr engine::KindName kClosingCurtain = "fade_in";
inline constexpr engine::KindName kOpeningCurtain = "fade_out";
inline constexpr engine::KindName kBackKey = "vk_back";

// Kinds of the floor and the shop, named here because the floor cover, below both, asks for
// them; the folders that register them take the names from here.
inline constexpr engine::KindName kRestockPanel = "cartel_comprar";
inline constexpr engine::KindName kDayCompleted = "level_completed";
inline constexpr engine::KindName kDayFailed = "level_failed";
inline constexpr engine::KindName kDayBanner = "cartel_day";
inline constexpr engine::KindName kLetsGo = "lets_go";

// The screens' buttons that also stand on the floor, whose taps the floor leaves to them.
inline constexpr engine::KindName kSoundSwitch = "btn_musica";
inline constexpr engine::KindName kMenuButton = "btn_menu";
// The floor's pause button, which a watched day leaves out of its picture beside the two above.
inline constexpr engine::KindName kPauseButton = "btn_pausa";

}  // namespace core
