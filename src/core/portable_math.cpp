// After FreeBSD's msun as musl carries it (s_sin.c, s_cos.c, k_sin.c, k_cos.c, e_rem_pio2.c,
// hypot.c), without the reduction of huge arguments, which the game never makes.
/*
 * ====================================================
 * Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
 *
 * Developed at SunPro, a Sun Microsystems, Inc. business.
 * Permission to use, copy, modify, and distribute this
 * software is freely granted, provided that this notice
 * is preserved.
 * ====================================================
 */
#include "core/portable_math.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace core {

namespace {

std::uint64_t bits_of(double x) {
  std::uint64_t u = 0;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

double from_bits(std::uint64_t u) {
  double x = 0;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

std::uint32_t high_word(double x) {
  return static_cast<std::uint32_t>(bits_of(x) >> 32) & 0x7fffffff;
}

// sin on [-pi/4, pi/4], y the tail of x (used when `tail`).
double kernel_sin(double x, double y, bool tail) {
  constexpr double S1 = -1.66666666666666324348e-01;
  constexpr double S2 = 8.33333333332248946124e-03;
  constexpr double S3 = -1.98412698298579493134e-04;
  constexpr double S4 = 2.75573137070700676789e-06;
  constexpr double S5 = -2.50507602534068634195e-08;
  constexpr double S6 = 1.58969099521155010221e-10;
  const double z = x * x;
  const double w = z * z;
  const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
  const double v = z * x;
  if (!tail) return x + v * (S1 + z * r);
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos on [-pi/4, pi/4], y the tail of x.
double kernel_cos(double x, double y) {
  constexpr double C1 = 4.16666666666666019037e-02;
  constexpr double C2 = -1.38888888888741095749e-03;
  constexpr double C3 = 2.48015872894767294178e-05;
  constexpr double C4 = -2.75573143513906633035e-07;
  constexpr double C5 = 2.08757232129817482790e-09;
  constexpr double C6 = -1.13596475577881948265e-11;
  const double z = x * x;
  const double w = z * z;
  const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const double hz = 0.5 * z;
  const double one_less = 1.0 - hz;
  // Rounding in one_less loses a little of hz; (1.0 - one_less) - hz recovers it, and it is added
  // back with the small terms.
  return one_less + (((1.0 - one_less) - hz) + (z * r - x * y));
}

// x - n * pi/2 as y[0] + y[1], for pi/4 < |x| < 2^20 * pi/2; returns n.
int reduce_by_half_pi(double x, double* y) {
  constexpr double kToInt = 1.5 / DBL_EPSILON;
  constexpr double kQuarterPi = 7.85398163397448278999e-01;
  constexpr double kInvHalfPi = 6.36619772367581382433e-01;
  // pi/2 is held in pieces short enough that fn times kHalfPi1, kHalfPi2 or kHalfPi3 is exact;
  // each t constant is what remains of pi/2 after its piece.
  constexpr double kHalfPi1 = 1.57079632673412561417e+00;
  constexpr double kHalfPi1t = 6.07710050650619224932e-11;
  constexpr double kHalfPi2 = 6.07710050630396597660e-11;
  constexpr double kHalfPi2t = 2.02226624879595063154e-21;
  constexpr double kHalfPi3 = 2.02226624871116645580e-21;
  constexpr double kHalfPi3t = 8.47842766036889956997e-32;
  const bool negative = (bits_of(x) >> 63) != 0;
  const std::uint32_t ix = high_word(x);
  // Near 1..4 multiples of pi/2 one subtraction does, unless it would cancel.
  const auto near = [&](int n, double& z) {
    const double k = negative ? -n : n;
    z = x - k * kHalfPi1;
    y[0] = z - k * kHalfPi1t;
    y[1] = (z - y[0]) - k * kHalfPi1t;
    return negative ? -n : n;
  };
  double z = 0;
  // These bounds pick the nearest multiple: x = 3 has the high word 0x40080000, so n is 2 and y[0]
  // is about 3 - pi, or -0.1416.
  if (ix <= 0x400f6a7a) {
    if ((ix & 0xfffff) != 0x921fb) return near(ix <= 0x4002d97c ? 1 : 2, z);
  } else if (ix <= 0x401c463b) {
    if (ix <= 0x4015fdbc) {
      if (ix != 0x4012d97c) return near(3, z);
    } else if (ix != 0x401921fb) {
      return near(4, z);
    }
  }
  // Adding and then subtracting kToInt pushes the fraction bits out and leaves the nearest whole
  // number: x = 10 gives 6.366, so fn is 6. Compiler options that reorder floating-point sums
  // would cancel the pair.
  double fn = x * kInvHalfPi + kToInt - kToInt;
  auto n = static_cast<int>(fn);
  double r = x - fn * kHalfPi1;
  double w = fn * kHalfPi1t;
  if (r - w < -kQuarterPi) {
    --n;
    fn -= 1;
    r = x - fn * kHalfPi1;
    w = fn * kHalfPi1t;
  } else if (r - w > kQuarterPi) {
    ++n;
    fn += 1;
    r = x - fn * kHalfPi1;
    w = fn * kHalfPi1t;
  }
  y[0] = r - w;
  const auto exponent = [](double v) { return static_cast<int>(bits_of(v) >> 52 & 0x7ff); };
  const int ex = static_cast<int>(ix >> 20);
  // A large drop in the exponent means the subtraction cancelled leading bits, so the next piece
  // of pi/2 is taken off to restore the lower ones; a drop of more than 49 needs the third piece.
  if (ex - exponent(y[0]) > 16) {
    double t = r;
    w = fn * kHalfPi2;
    r = t - w;
    w = fn * kHalfPi2t - ((t - r) - w);
    y[0] = r - w;
    if (ex - exponent(y[0]) > 49) {
      t = r;
      w = fn * kHalfPi3;
      r = t - w;
      w = fn * kHalfPi3t - ((t - r) - w);
      y[0] = r - w;
    }
  }
  // What y[0] lost in rounding becomes the tail that the kernels take as y.
  y[1] = (r - y[0]) - w;
  return n;
}

constexpr std::uint32_t kQuarterPiHigh = 0x3fe921fb;
constexpr std::uint32_t kHugeHigh = 0x413921fb;  // 2^20 * pi/2
constexpr std::uint32_t kNotFiniteHigh = 0x7ff00000;

}  // namespace

double portable_sin(double x) {
  const std::uint32_t ix = high_word(x);
  // For so small an x the cubic term cannot change the rounded result, and returning x itself
  // keeps the sign of zero.
  if (ix <= kQuarterPiHigh) return ix < 0x3e500000 ? x : kernel_sin(x, 0.0, false);
  if (ix >= kNotFiniteHigh) return x - x;
  if (ix >= kHugeHigh) return std::sin(x);
  double y[2];
  // The low two bits of n choose the quadrant, for negative n too, as -1 & 3 is 3. sin(3) has n =
  // 2 and becomes -sin(3 - pi), about 0.1411.
  switch (reduce_by_half_pi(x, y) & 3) {
    case 0:
      return kernel_sin(y[0], y[1], true);
    case 1:
      return kernel_cos(y[0], y[1]);
    case 2:
      return -kernel_sin(y[0], y[1], true);
    default:
      return -kernel_cos(y[0], y[1]);
  }
}

double portable_cos(double x) {
  const std::uint32_t ix = high_word(x);
  if (ix <= kQuarterPiHigh) return ix < 0x3e46a09e ? 1.0 : kernel_cos(x, 0.0);
  if (ix >= kNotFiniteHigh) return x - x;
  if (ix >= kHugeHigh) return std::cos(x);
  double y[2];
  switch (reduce_by_half_pi(x, y) & 3) {
    case 0:
      return kernel_cos(y[0], y[1]);
    case 1:
      return -kernel_sin(y[0], y[1], true);
    case 2:
      return -kernel_cos(y[0], y[1]);
    default:
      return kernel_sin(y[0], y[1], true);
  }
}

namespace {
// x * x as hi + lo exactly (Dekker's split).
void square(double x, double& hi, double& lo) {
  constexpr double kSplit = 0x1p27 + 1;
  const double xc = x * kSplit;
  // xh keeps the upper bits of x and xl the rest, both short enough for their products to be
  // exact; lo is then what x * x lost in rounding.
  const double xh = x - xc + xc;
  const double xl = x - xh;
  hi = x * x;
  lo = xh * xh - hi + 2 * xh * xl + xl * xl;
}
}  // namespace

double portable_hypot(double x, double y) {
  // Without the sign bit the patterns sort like the magnitudes, so the swap leaves the larger
  // value in x.
  std::uint64_t ux = bits_of(x) & (~std::uint64_t{0} >> 1);
  std::uint64_t uy = bits_of(y) & (~std::uint64_t{0} >> 1);
  if (ux < uy) std::swap(ux, uy);
  const int ex = static_cast<int>(ux >> 52);
  const int ey = static_cast<int>(uy >> 52);
  x = from_bits(ux);
  y = from_bits(uy);
  // Both values are infinite or NaN here. Infinity has the lower pattern, so it ends up in y and
  // wins over NaN.
  if (ey == 0x7ff) return y;
  if (ex == 0x7ff || uy == 0) return x;
  if (ex - ey > 64) return x + y;
  double z = 1;
  // Squares of values this large could overflow, so both are scaled by a power of two, and z
  // undoes that after the root.
  if (ex > 0x3ff + 510) {
    z = 0x1p700;
    x *= 0x1p-700;
    y *= 0x1p-700;
  } else if (ey < 0x3ff - 450) {
    z = 0x1p-700;
    x *= 0x1p700;
    y *= 0x1p700;
  }
  double hx = 0, lx = 0, hy = 0, ly = 0;
  square(x, hx, lx);
  square(y, hy, ly);
  // The parts are added from small to large to keep the rounding error low.
  return z * std::sqrt(ly + lx + hy + hx);
}

}  // namespace core
