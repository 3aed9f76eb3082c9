#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/mix_group.hpp"

namespace audio {

// Every sound of the game, by stem.
inline constexpr std::array<std::string_view, 22> kSoundStems{
    "bg",        "bg2",          "bg3",
    "bg4",       "musica_menu",  "aplausos_largos_game_completed",
    "maquina",   "cling_money",  "thankyou",
    "sorry",     "hello",        "hey",
    "bye_chica", "bye_chico",    "abrir_tienda",
    "click",     "plop",         "level_failed",
    "aplausos",  "goal_reached", "riiiiing",
    "new_recipe"};

inline constexpr int kSampleRate = 44100;

// Which mixer group each sound plays in.
platform::MixGroups mix_groups();

// Each sound's length in steps, from the generated assets.
std::unordered_map<std::string, int> sound_lengths_in_steps();

}  // namespace audio
