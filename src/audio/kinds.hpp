/*
 * Declares the call that adds the audio object kinds to an engine registry.
 */
#pragma once

#include "engine/kind_registry.hpp"

namespace audio {

void register_kinds(engine::KindRegistry& kinds);

}  // namespace audio
