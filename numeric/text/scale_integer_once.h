#pragma once
// A decimal's digits, held exactly as a 64-bit integer, scaled by one power of ten in integer
// arithmetic: the one rounding that ScaleByPowerOfTen makes for these arguments, without the
// floating-point unit and so without a flag to clear afterwards.
#include <cstdint>

#include "numeric/arithmetic/ext_real_layout.h"

namespace zerocorda {

// The scales ScaleIntegerOnce takes: those whose scaling is one multiplication or division.
inline constexpr int kOneStepScaleLimit = 32;

// n times 10^scale for -32 < scale < 32, as ScaleByPowerOfTen(ExtReal::FromUnsigned(n), scale)
// gives it: n itself for scale 0, otherwise n multiplied (scale > 0) or divided (scale < 0) by
// the table's 10^|scale| (exact up to 10^27, the nearest ExtReal beyond) and rounded once to
// nearest, ties to even. Always a normal number or +0: the result lies between 1e-31 and 2e50.
ExtRealBits ScaleIntegerOnce(uint64_t n, int scale);

}  // namespace zerocorda
