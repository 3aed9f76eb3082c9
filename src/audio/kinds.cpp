#include "audio/kinds.hpp"

namespace audio {

void register_kinds(engine::KindRegistry& /*kinds*/) {}

}  // namespace audio
