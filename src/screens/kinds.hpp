/*
 * Declares the single entry point that registers the screens' kinds.
 */
#pragma once

#include "engine/kind_registry.hpp"

namespace screens {

void register_kinds(engine::KindRegistry& kinds);

}  // namespace screens
