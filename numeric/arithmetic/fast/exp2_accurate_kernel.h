#pragma once
// 2^f - 1 to about 118 bits: the fast path's second try, when the quick kernel's result is too
// close to a rounding boundary.
#include "numeric/arithmetic/fast/fixed_approximation.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// For f = (negative ? -1 : 1) * significand * 2^(biasedExponent - 16383 - 63) with
// 2^-16381 <= |f| <= 1/2 (biased exponent 2 to 16382, leading bit set).
FixedApproximation AccurateExp2Minus1(uint64_t significand, int biasedExponent, bool negative);

}  // namespace zerocorda::fast
#endif
