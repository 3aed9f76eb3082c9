#include "audio/kinds.hpp"

#include "audio/sound_board.hpp"

namespace audio {

void register_kinds(engine::KindRegistry& kinds) {
  kinds.add<SoundBoard>("sound", "", 0);
}

}  // namespace audio
