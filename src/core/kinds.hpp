#pragma once

#include "engine/kind_registry.hpp"

namespace core {

// The global record's holder, the plain pictures, the curtains and the back-key watcher.
void register_kinds(engine::KindRegistry& kinds);

}  // namespace core
