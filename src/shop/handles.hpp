#pragma once

#include <cmath>

#include "engine/object.hpp"

namespace shop {

// The record keeps object handles as numbers; anything that is not a positive whole id names
// no object.
inline engine::ObjectId object_of(double handle) {
  if (!(handle >= 1) || std::isinf(handle)) return engine::kNoObject;
  return static_cast<engine::ObjectId>(handle);
}

}  // namespace shop
