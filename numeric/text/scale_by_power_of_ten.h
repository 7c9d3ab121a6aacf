#pragma once
// x times 10^n by the power-of-ten tables, each step one rounded ExtReal operation.
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

// The largest |n| that the tables can reach is 5119.
inline constexpr int kDecimalScaleLimit = 5120;

// n = 0: x itself. 0 < n < 5120: x times 10^(n mod 32) (also when that is 1), then, with
// m = n div 32, times 10^(32 (m mod 16)) unless m mod 16 is 0, then times 10^(512 (m div 16))
// unless m div 16 is 0. -5120 < n < 0: divided by the same factors of |n|, in the same order.
// n <= -5120: zero with the sign of x.
// Needs n < 5120 (throws std::invalid_argument otherwise: the readers never ask for more).
// Faults as the arithmetic does in the current fault mode.
ExtReal ScaleByPowerOfTen(ExtReal x, int n);

}  // namespace zerocorda
