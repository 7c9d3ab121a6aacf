#pragma once
// 2^f - 1 as an approximation with a proven error bound.
#include "numeric/arithmetic/fast/fixed_approximation.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// For f = (negative ? -1 : 1) * significand * 2^(biasedExponent - 16383 - 63) with
// 2^-16381 <= |f| <= 1/2 (biased exponent 2 to 16382, leading bit set).
FixedApproximation Exp2Minus1Approximation(uint64_t significand, int biasedExponent, bool negative);

}  // namespace zerocorda::fast
#endif
