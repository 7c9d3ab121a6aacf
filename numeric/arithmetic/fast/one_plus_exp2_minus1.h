#pragma once
// The last two roundings of Exp's steps from f's fixed point in one pass: g = 2^f - 1 rounded to
// the format, then h = 1 + g rounded, for 2^-9 <= |f| <= 1/2, where most of Exp's arguments
// land. What it cannot decide goes to the 2^f - 1 kernels and their rounding test. Inline, so that
// Exp's path through it makes no call.
//
// 2^f - 1 with the grid of 2^(j/256) as the quick kernel has it, but with the products arranged
// so that few wait on one another: with t = f - j/256, j = round(256 f), |t| <= 2^-9, and
// S = 2^(+-j/256) (the sign of f),
//   2^f - 1 = D + S (2^t - 1) = D + (S ln 2) t + S t^2 R(t),   D = S - 1,
// R as in exp2_series.h. S ln 2 comes from a table to 128 bits, so that its product with t needs
// no longer wait than one 64-bit product; S t^2 R(t) < 2^-19.5 needs only 64-bit words.
#include <cstdint>

#include "numeric/arithmetic/fast/exp2_series.h"
#include "numeric/arithmetic/fast/exp2_tables.h"
#include "numeric/arithmetic/fast/fixed_point.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// h = 1 + g rounded (to nearest, ties to even, 64 bits), as its significand and the exponent of
// its leading bit (0 for g > 0, -1 for g < 0).
struct RoundedOnePlus {
  uint64_t significand;
  int exponent;
  bool decided;
};

inline constexpr uint64_t kSignificandHalf = uint64_t{1} << 63;
inline constexpr uint64_t kExp2Minus1NearError = 492581209243648;  // 3.5 * 2^47

// |2^f - 1| 2^128 for f = (negative ? -1 : 1) G 2^-72, G in [2^63, 2^71], within
// kExp2Minus1NearError; the result lies in [2^118, 2^127).
// j = round(G / 2^64) = 1 to 128, the high word plus the low word's top bit; tau = |t| 2^72 =
// |G - j 2^64| <= 2^63, the low word or its negation; t has the sign of f when |f| > j/256, the
// other one below. Units of 2^-128 unless said:
//   D within 1/2 (the table);
//   A = floor(MulHigh128By64(K, tau) / 2^8) for K = S ln 2 2^128 within 1/2: |t| S ln 2 2^128
//     within 1/2 2^-9 + 2^-8 + 1 < 1.006;
//   s63 = 2^63 +- floor(D_high / 2) = S 2^63 within 1.001 (units of 2^-63);
//   t2 = floor(tau^2 / 2^64) = t^2 2^80 within 1 (units of 2^-80), at most 2^62;
//   st2 = floor(t2 s63 / 2^64) = S t^2 2^79 within (2^63.5 + 1.001 2^62) / 2^64 + 1 < 1.96
//     (units of 2^-79), at most 2^61.5;
//   w = floor(st2 R66 / 2^64) with R66 = R 2^66 within kSeriesError, R66 < 2^63.95:
//     S t^2 R 2^81 within 1.96 2^-0.05 + 2^-2.5 kSeriesError + 1 < 3.43 (units of 2^-81), that is
//     3.43 2^47 units of 2^-128.
// In all below 3.43 2^47 + 1.51 < kExp2Minus1NearError. |2^f - 1| >= 1 - 2^(-2^-9) > 2^-9.6 and
// at most 2^(1/2) - 1 < 2^-1.27.
static_assert(kExp2Minus1NearError >= 3.43 * 0x1p47 + 1.51);
[[gnu::always_inline]] inline UInt128 Exp2Minus1Near(UInt128 G, bool negative) {
  const uint64_t low = Low64(G);
  const bool tBelowGrid = (low >> 63) != 0;
  const unsigned j = static_cast<unsigned>(High64(G)) + tBelowGrid;
  const uint64_t tau = NegateIf(low, tBelowGrid);
  const bool tNegative = negative != tBelowGrid;
  const UInt128 d = Of(kExp2GridDistances[negative][j - 1]);
  const UInt128 k = Of(kExp2GridTimesLn2[negative][j - 1]);
  const uint64_t s63 = kSignificandHalf + NegateIf(High64(d) >> 1, negative);
  const uint64_t series = Series(tau >> 1, tNegative);
  const uint64_t st2 = MulHigh64(MulHigh64(tau, tau), s63);
  const uint64_t w = MulHigh64(st2, series);
  const UInt128 a = MulHigh128By64(k, tau) >> 8;
  // S (2^t - 1) = +-A + W (W > 0: 2^t - 1 lies above t ln 2); f < 0 subtracts it from |D|, so A
  // adds when |f| lies above the grid and W takes f's sign.
  const UInt128 dPlusA = d + NegateIf(a, tBelowGrid);
  const Int128 signedW = static_cast<int64_t>(NegateIf(w, negative));  // w < 2^62
  return dPlusA + static_cast<UInt128>(signedW << 47);
}

// h for g = (negative ? -1 : 1) |g|, |g| the value r 2^-128 lies within `error` units of, rounded
// to 64 bits; decided only when every value within the error rounds to the same g, inside one
// binade. r in [2^118, 2^127), error below 2^49.
//
// r's leading bit is bit 118 to 126, so g's 64-bit significand ends at bit k = 55 to 63 and every
// bit rounded away lies in r's low word. The test is RoundToExtReal's: clear of the midpoint and of
// the values of the format on both sides, which also keeps the interval in r's binade; a carry
// into the next binade (q0 all ones, rounded up) is left to the caller's other road. Then
// g = Q 2^(k - 128) with Q = q0 or q0 + 1 below 2^64, and, with l = 64 - k leading zeros:
//   g > 0: 1 + g in (1, 2), unit 2^-63: h = 2^63 + Q / 2^(l + 1) rounded;
//   g < 0: 1 + g in (1/2, 1), unit 2^-64: h = 2^64 - Q / 2^l rounded (ties to even alike, 2^64
//     being even), at least 2^63 as |g| < 0.3.
[[gnu::always_inline]] inline RoundedOnePlus RoundOnePlus(UInt128 r, uint64_t error,
                                                          bool negative) {
  const uint64_t high = High64(r), low = Low64(r);
  const int zeros = __builtin_clzll(high);
  const uint64_t below = low << zeros;
  const uint64_t scaledError = error << zeros;
  const bool belowMidpoint = (below >> 63) == 0;
  const uint64_t q = ((high << zeros) | (low >> (64 - zeros))) + !belowMidpoint;
  // Modulo 2^64 (the error is below 2^58): below in (e, 2^64 - 1 - e), and more than e from 2^63.
  const bool clear = (below - scaledError - 1 < ~(2 * scaledError + 1)) &
                     (below - kSignificandHalf + scaledError > 2 * scaledError) & (q != 0);
  const int shift = zeros + !negative;
  const uint64_t kept = q >> shift;
  const uint64_t rest = q & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  const uint64_t rounded = kept + ((rest > half) | ((rest == half) & (kept & 1)));
  const uint64_t h = negative ? 0 - rounded : kSignificandHalf + rounded;
  return {h, -static_cast<int>(negative), clear};
}

// Both: h from f = (negative ? -1 : 1) G 2^-72, G as Exp2Minus1Near takes it.
[[gnu::always_inline]] inline RoundedOnePlus OnePlusExp2Minus1(UInt128 G, bool negative) {
  return RoundOnePlus(Exp2Minus1Near(G, negative), kExp2Minus1NearError, negative);
}

}  // namespace zerocorda::fast
#endif
