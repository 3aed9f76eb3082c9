/*
 * Registers the sound board under kBoardKind, the same name ask_board uses to arm its timers.
 */
#include "audio/kinds.hpp"

#include <string>

#include "audio/sound_board.hpp"

namespace audio {

void register_kinds(engine::KindRegistry& kinds) {
  kinds.add<SoundBoard>(std::string(kBoardKind), "", 0);
}

}  // namespace audio
