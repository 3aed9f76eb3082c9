/*
 * Declares the one call that registers the restaurant's kinds.
 */
#pragma once

#include "engine/kind_registry.hpp"

namespace restaurant {

void register_kinds(engine::KindRegistry& kinds);

}  // namespace restaurant
