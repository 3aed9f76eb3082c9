/*
 * Declares the single call that registers the shop's object kinds.
 */
#pragma once

#include "engine/kind_registry.hpp"

namespace shop {

void register_kinds(engine::KindRegistry& kinds);

}  // namespace shop
