#pragma once
// 2^f - 1 to about 73 bits: the fast path's first try.
#include "numeric/arithmetic/fast/fixed_approximation.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// For f = (negative ? -1 : 1) * significand * 2^(biasedExponent - 16383 - 63) with
// 2^-16381 <= |f| <= 1/2 (biased exponent 2 to 16382, leading bit set).
FixedApproximation QuickExp2Minus1(uint64_t significand, int biasedExponent, bool negative);

// The same for f = (negative ? -1 : 1) * magnitude * 2^-64 with 2^-9 <= |f| <= 1/2 (magnitude from
// 2^55 to 2^63): f as Exp's steps make it, without a pattern between.
FixedApproximation QuickExp2Minus1OfFixed(uint64_t magnitude, bool negative);

}  // namespace zerocorda::fast
#endif
