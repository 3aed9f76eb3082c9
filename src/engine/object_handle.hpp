#pragma once

#include "engine/object.hpp"

namespace engine {

// The game's record keeps object handles as numbers, which a saved file or a sum can make
// anything. Only a whole id an ObjectId can hold names an object; anything else (below 1,
// infinite, not a number, past 2^64) names none, where a plain cast would be undefined.
inline ObjectId object_of_handle(double handle) {
  constexpr double kPastLargestId = 18446744073709551616.0;  // 2^64
  if (!(handle >= 1 && handle < kPastLargestId)) return kNoObject;
  return static_cast<ObjectId>(handle);
}

}  // namespace engine
