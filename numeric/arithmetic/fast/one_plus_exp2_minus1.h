#pragma once
// The last two roundings of Exp's steps from f's fixed point in one pass: g = 2^f - 1 rounded to
// the format, then h = 1 + g rounded, for 2^-9 <= |f| <= 1/2, where most of Exp's arguments
// land. What it cannot decide goes to the 2^f - 1 kernels and their rounding test.
#include <cstdint>

#include "numeric/arithmetic/fast/fixed_point.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// |2^f - 1| 2^128 for f = (negative ? -1 : 1) F 2^-128, F in [2^119, 2^127] and a multiple of
// 2^56, within kExp2Minus1NearError; the result lies in [2^118, 2^127).
UInt128 Exp2Minus1Near(UInt128 F, bool negative);
inline constexpr uint64_t kExp2Minus1NearError = 492581209243648;  // 3.5 * 2^47

// h = 1 + g rounded (to nearest, ties to even, 64 bits), as its significand and the exponent of
// its leading bit (0 for g > 0, -1 for g < 0).
struct RoundedOnePlus {
  uint64_t significand;
  int exponent;
  bool decided;
};

// h for g = (negative ? -1 : 1) |g|, |g| the value r 2^-128 lies within `error` units of, rounded
// to 64 bits; decided only when every value within the error rounds to the same g, inside one
// binade. r in [2^118, 2^127), error below 2^49.
RoundedOnePlus RoundOnePlus(UInt128 r, uint64_t error, bool negative);

// Both: h from f = (negative ? -1 : 1) F 2^-128, F as Exp2Minus1Near takes it.
RoundedOnePlus OnePlusExp2Minus1(UInt128 F, bool negative);

}  // namespace zerocorda::fast
#endif
