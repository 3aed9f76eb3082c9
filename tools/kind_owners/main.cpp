// Prints each kind the game registers beside the folder that registers it, one "folder kind" a
// line, so that script/check-names can find a kind's name written outside its owner.
#include <cstdio>
#include <functional>
#include <utility>

#include "audio/kinds.hpp"
#include "core/kinds.hpp"
#include "game/game_data.hpp"
#include "restaurant/kinds.hpp"
#include "screens/kinds.hpp"
#include "shop/kinds.hpp"

int main() {
  const std::pair<const char*, std::function<void(engine::KindRegistry&)>> owners[] = {
      {"core", core::register_kinds},
      {"audio", audio::register_kinds},
      {"restaurant", restaurant::register_kinds},
      {"shop", shop::register_kinds},
      {"screens", screens::register_kinds}};
  size_t listed = 0;
  for (const auto& [folder, register_kinds] : owners) {
    engine::KindRegistry kinds;
    register_kinds(kinds);
    listed += kinds.size();
    for (engine::KindId id = 0; id < static_cast<engine::KindId>(kinds.size()); ++id) {
      std::printf("%s %s\n", folder, kinds.info(id).name.c_str());
    }
  }
  // A folder that registers kinds and is missing above would leave its names unchecked.
  engine::KindRegistry game;
  game::register_kinds(game);
  if (game.size() != listed) {
    std::fprintf(stderr, "the game registers %zu kinds, the folders listed here %zu\n", game.size(),
                 listed);
    return 1;
  }
  return 0;
}
