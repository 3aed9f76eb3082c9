/*
 * Builds the list of sounds as recipes: a stem, whether it loops, and a function that makes its
 * buffer. Listing them renders nothing; the work happens when a recipe's function is called with
 * the options and a list for notes.
 */
#include "catalog.h"

#include "sequencer.h"
#include "sfx.h"
#include "tunes.h"
#include "voice.h"

namespace soundgen {
namespace {

// Rendered with a looping edge to match the loop flag, which is set for all music.
SoundRecipe music(const char* stem, Song (*tune)()) {
  return {stem, true,
          [tune](const GenOptions&, Notes&) { return render_song(tune(), Edge::kLoop); }};
}

SoundRecipe effect(const char* stem, Buffer (*make)(), bool loops = false) {
  return {stem, loops, [make](const GenOptions&, Notes&) { return make(); }};
}

// The stem is copied out before the line moves into the lambda. A problem in speaking goes to the
// notes, and the buffer is returned all the same.
SoundRecipe spoken(VoiceLine line) {
  std::string stem = line.stem;
  return {stem, false, [line = std::move(line)](const GenOptions& options, Notes& notes) {
            SpokenLine spoken = speak(line, options.use_espeak);
            if (!spoken.problem.empty()) notes.push_back(spoken.problem);
            return spoken.buffer;
          }};
}

}  // namespace

std::vector<SoundRecipe> all_sounds() {
  std::vector<SoundRecipe> sounds = {
      music("bg", tune_day_one),
      music("bg2", tune_day_two),
      music("bg3", tune_day_three),
      music("bg4", tune_day_four),
      music("musica_menu", tune_menu),
      effect("aplausos_largos_game_completed", applause_long_loop, true),
      effect("aplausos", applause_short),
      effect("maquina", sfx_drink_machine),
      effect("cling_money", sfx_coin),
      effect("abrir_tienda", jingle_shop_open),
      effect("click", sfx_click),
      effect("plop", sfx_plop),
      effect("level_failed", jingle_failed),
      effect("goal_reached", jingle_goal),
      effect("riiiiing", sfx_phone_ring),
      effect("new_recipe", jingle_new_recipe),
      effect("ambiente", ambience_room, true),
  };
  // Voices follow the fixed entries, one recipe a line.
  for (VoiceLine& line : voice_lines()) sounds.push_back(spoken(std::move(line)));
  return sounds;
}

}  // namespace soundgen
