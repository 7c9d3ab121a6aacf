#pragma once
// Exact arithmetic with MPFR for checking the conversions: the ExtReal nearest to a decimal, the
// powers of ten rounded once, and the scaling redone step by step in MPFR.
#include <cstdint>
#include <string>

#include "numeric/arithmetic/ext_real.h"

namespace zerocorda::testing_support {

// The ExtReal nearest to the decimal number `text` (MPFR's syntax: "0.1", "-1.5e-5"), denormals
// and zero included; ties to even.
ExtReal Nearest(const std::string& text);

// The ExtReal nearest to 10^p, 0 <= p <= 4932; `exact` tells whether it equals 10^p.
ExtReal NearestPowerOfTen(int p, bool* exact = nullptr);

// The ExtReal nearest to digits * 10^scale, with digits the integer written in `digits`.
ExtReal NearestDecimal(const std::string& digits, int scale);

// x scaled by 10^n, -5120 < n < 5120, with the factors of the scaling (each the nearest ExtReal
// to its power) applied in its order, every step rounded by MPFR to the ExtReal format. A result
// beyond the range comes back as an infinity.
ExtReal ScaleInSteps(ExtReal x, int n);

// |v - 0.digits * 10^exponent| <= bound * 10^(exponent - 15), computed exactly.
bool DigitsWithin(ExtReal v, const std::string& digits, int exponent, double bound);

}  // namespace zerocorda::testing_support
