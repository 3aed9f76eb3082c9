#pragma once

namespace core {

// sin, cos and hypot that give the same bits on every build. The C libraries differ in the last
// bit (the desktop's glibc and the browser's musl), and a value that reaches the dump must be the
// same for the same seed and script wherever the game runs. These follow the browser's library
// step by step in plain double arithmetic, which both builds round alike.
double portable_sin(double x);
double portable_cos(double x);
double portable_hypot(double x, double y);

}  // namespace core
