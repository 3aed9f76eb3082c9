/*
 * Pins how a handle held as a double becomes an object id: the fraction is dropped, and what
 * cannot be an id gives kNoObject.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object_handle.hpp"

namespace {

// The range matters because converting a double of 2^64 or more to a 64-bit integer is undefined
// in C++; 0.999 drops to 0, which names no object.
TEST(ObjectHandleTest, OnlyAWholeIdThatFitsNamesAnObject) {
  const struct {
    double handle;
    engine::ObjectId id;
  } cases[] = {
      {1, 1},
      {42, 42},
      {42.75, 42},  // a handle the record carried through a sum
      {9007199254740992.0, 9007199254740992u},
      {18446744073709549568.0, 18446744073709549568u},  // the largest double below 2^64
      {18446744073709551616.0, engine::kNoObject},      // 2^64
      {1e300, engine::kNoObject},
      {HUGE_VAL, engine::kNoObject},
      {-HUGE_VAL, engine::kNoObject},
      {std::nan(""), engine::kNoObject},
      {0, engine::kNoObject},
      {0.999, engine::kNoObject},
      {-1, engine::kNoObject},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::object_of_handle(c.handle), c.id) << c.handle;
}

}  // namespace
