#pragma once

#include <string_view>

namespace core {

// Core's kinds that other folders name.
inline constexpr std::string_view kGlobalsHolder = "vars";
inline constexpr std::string_view kBootLogo = "logo_inicio";
inline constexpr std::string_view kMenuBackground = "fondo_menu";
inline constexpr std::string_view kNewRecipeBackground = "fondo_new_recipe";
inline constexpr std::string_view kCompletedBackground = "fondo_completed";
inline constexpr std::string_view kClockFace = "reloj";
inline constexpr std::string_view kClosingCurtain = "fade_in";
inline constexpr std::string_view kOpeningCurtain = "fade_out";
inline constexpr std::string_view kBackKey = "vk_back";

// Kinds of the floor and the shop, named here because the floor cover, below both, asks for
// them; the folders that register them take the names from here.
inline constexpr std::string_view kRestockPanel = "cartel_comprar";
inline constexpr std::string_view kDayCompleted = "level_completed";
inline constexpr std::string_view kDayFailed = "level_failed";
inline constexpr std::string_view kDayBanner = "cartel_day";
inline constexpr std::string_view kLetsGo = "lets_go";

}  // namespace core
