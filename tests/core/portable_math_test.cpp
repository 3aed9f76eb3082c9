#include "core/portable_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

std::uint64_t bits(double x) {
  std::uint64_t u = 0;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

enum class Fn { Sin, Cos, Hypot };

struct Case {
  Fn fn;
  double x;
  double y;
  std::uint64_t expected;
};

double call(const Case& c) {
  switch (c.fn) {
    case Fn::Sin:
      return core::portable_sin(c.x);
    case Fn::Cos:
      return core::portable_cos(c.x);
    case Fn::Hypot:
      return core::portable_hypot(c.x, c.y);
  }
  return 0;
}

// Arguments the title's breathing and the waitress's walks really take, where the desktop's C
// library rounds the last bit the other way from the browser's: the bits are the browser's.
TEST(PortableMathTest, GivesTheBrowsersBitsWhereTheDesktopLibraryDiffers) {
  const Case cases[] = {
      {Fn::Sin, 0.29260000000000008, 0, 0x3fd275d853ecf6a1},
      {Fn::Sin, 0.58860000000000001, 0, 0x3fe1c42cd6395b4a},
      {Fn::Sin, 1.0730999999999993, 0, 0x3fec1e2f513f3a01},
      {Fn::Sin, 5.2002999999999844, 0, 0xbfec441bd97e308e},
      {Fn::Sin, 11.419999999999911, 0, 0xbfed292af8cda4a4},
      {Fn::Sin, 304.22000000000799, 0, 0x3fdf7e617ae1aaae},
      {Fn::Cos, 0.55649999999999999, 0, 0x3feb2be6c884a7f0},
      {Fn::Cos, 2.4089999999999949, 0, 0xbfe7ca48d810c8bd},
      {Fn::Cos, 4.8515999999999853, 0, 0x3fc1c2f26e939bb7},
      {Fn::Cos, 11.45999999999991, 0, 0x3fdcaa8c424ed4c8},
      {Fn::Cos, 300.66000000000616, 0, 0x3fe30e6d1362d808},
      {Fn::Hypot, -297.82214658427182, 58.053341340889482, 0x4072f6d6dcc35fd1},
      {Fn::Hypot, 274.76025348594192, -120.40215278031238, 0x4072bfbae149ede2},
      {Fn::Hypot, -769.93880006959341, 388.21336993232717, 0x408af22fe0357280},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bits(call(c)), c.expected) << static_cast<int>(c.fn) << " at " << c.x << ", " << c.y;
  }
}

// Within a bit of the C library everywhere the game goes, both signs, across the multiples of
// pi/2 where the reduction changes its way.
TEST(PortableMathTest, StaysWithinALastBitOfTheCLibrary) {
  const auto close = [](double got, double want) {
    return got == want || std::nextafter(got, want) == want;
  };
  for (double x = -400; x <= 400; x += 0.000731) {
    ASSERT_TRUE(close(core::portable_sin(x), std::sin(x))) << x;
    ASSERT_TRUE(close(core::portable_cos(x), std::cos(x))) << x;
  }
  for (int k = -250; k <= 250; ++k) {
    const double x = k * (M_PI / 2);
    ASSERT_NEAR(core::portable_sin(x), std::sin(x), 1e-15) << k;
    ASSERT_NEAR(core::portable_cos(x), std::cos(x), 1e-15) << k;
  }
  for (double a = -900; a <= 900; a += 3.7) {
    for (double b = -500; b <= 500; b += 2.3) {
      ASSERT_TRUE(close(core::portable_hypot(a, b), std::hypot(a, b))) << a << ", " << b;
    }
  }
  EXPECT_EQ(core::portable_hypot(0, 0), 0);
  EXPECT_EQ(core::portable_hypot(-3, 4), 5);
  EXPECT_TRUE(std::isnan(core::portable_sin(INFINITY)));
}

}  // namespace
