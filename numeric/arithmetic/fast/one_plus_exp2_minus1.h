#pragma once
// The last two roundings of Exp's steps from f's fixed point in one pass: g = 2^f - 1 rounded to
// the format, then h = 1 + g rounded, for 2^-9 <= |f| <= 1/2, where most of Exp's arguments
// land. What it cannot decide goes to the 2^f - 1 kernels and their rounding test. Inline, so that
// Exp's path through it makes no call.
//
// 2^f - 1 with the grid of 2^(j/256) as the quick kernel has it, in few instructions: with
// t = f - j/256, j = round(256 f), |t| <= 2^-9, and S = 2^(+-j/256) (the sign of f),
//   2^f - 1 = D + S (2^t - 1) = D + t (S ln 2 + S t R(t)),   D = S - 1,
// R as in exp2_series.h, by Horner's rule. S ln 2 comes from a table to 128 bits; S t R needs only
// 64-bit words, and the one product by t takes both.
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
inline constexpr uint64_t kExp2Minus1NearError = 196328796255685;  // 2.79 * 2^46 + 1.51, rounded up

// |2^f - 1| 2^128 for f = (negative ? -1 : 1) G 2^-72, G in [2^63, 2^71], within
// kExp2Minus1NearError; the result lies in [2^118, 2^127).
// j = round(G / 2^64) = 1 to 128, the high word plus the low word's top bit; tau = |t| 2^72 =
// |G - j 2^64| <= 2^63, the low word or its negation; t has the sign of f when |f| > j/256, the
// other one below. Units of 2^-128 unless said:
//   D within 1/2 (the table), K = S ln 2 2^128 within 1/2 (the table);
//   s63 = 2^63 +- floor(D_high / 2) = S 2^63 within 1.001 (units of 2^-63);
//   u = floor(tau s63 / 2^64) = S |t| 2^71 within 1/2 + 1 (units of 2^-71), at most 2^62.5;
//   R66 = R 2^66 within kHornerSeriesError, below 2^63.95;
//   v = floor(u R66 / 2^64) = S |t| R 2^73 within 1.51 * 0.2403 + 2^-1.5 kHornerSeriesError + 1
//     < 2.79 (units of 2^-73), below 2^60.4;
//   X = K +- v 2^55 = S (ln 2 + t R) 2^128 (v takes t's sign) within 2.79 * 2^55 + 1/2, below
//     0.9803 * 2^128 + 2^115.4 < 2^128;
//   A = floor(MulHigh128By64(X, tau) / 2^8) = |t| X: X's error times |t| 2^8 <= 1/2, one unit of
//     2^-136 from the product, one from the floor: within 2.79 * 2^46 + 1.01.
// In all below 2.79 * 2^46 + 1.51 < kExp2Minus1NearError. |2^f - 1| >= 1 - 2^(-2^-9) > 2^-9.6
// and at most 2^(1/2) - 1 < 2^-1.27.
static_assert(kExp2Minus1NearError >= 2.79 * 0x1p46 + 1.51);
static_assert(0.2403 * 1.51 + 0.7072 * kHornerSeriesError + 1 < 2.79);  // 0.7072 > 2^-1.5
// The same from the grid point j (1 to 128), tau and where t lies, as Exp's split makes them.
[[gnu::always_inline]] inline UInt128 Exp2Minus1NearGrid(unsigned j, uint64_t tau, bool negative,
                                                         bool tBelowGrid) {
  const bool tNegative = negative != tBelowGrid;
  const UInt128 d = Of(kExp2GridDistances[negative][j - 1]);
  const UInt128 k = Of(kExp2GridTimesLn2[negative][j - 1]);
  const uint64_t s63 = kSignificandHalf + NegateIf(High64(d) >> 1, negative);
  const uint64_t series = HornerSeries(static_cast<int64_t>(NegateIf(tau >> 1, tNegative)));
  const uint64_t v = MulHigh64(MulHigh64(tau, s63), series);
  const UInt128 x =
      k + static_cast<UInt128>(Int128{static_cast<int64_t>(NegateIf(v, tNegative))} << 55);
  const UInt128 a = MulHigh128By64(x, tau) >> 8;
  // S (2^t - 1) = t X; f < 0 subtracts it from |D|, so A adds when |f| lies above the grid.
  return d + NegateIf(a, tBelowGrid);
}

[[gnu::always_inline]] inline UInt128 Exp2Minus1Near(UInt128 G, bool negative) {
  const uint64_t low = Low64(G);
  const bool tBelowGrid = (low >> 63) != 0;
  return Exp2Minus1NearGrid(static_cast<unsigned>(High64(G)) + tBelowGrid,
                            NegateIf(low, tBelowGrid), negative, tBelowGrid);
}

// h for g = (negative ? -1 : 1) |g|, |g| the value r 2^-128 lies within `error` units of, rounded
// to 64 bits; decided only when every value within the error rounds to the same g, inside one
// binade. r in [2^118, 2^127), error below 2^49.
//
// r's leading bit is bit 118 to 126, so g's 64-bit significand ends at bit k = 55 to 63 and every
// bit rounded away lies in r's low word. With l = 64 - k leading zeros, `below` holds those bits
// from the top: the test wants it, and the error, clear of the values of the format on both sides
// and of the midpoint, 0, 2^63 and 2^64, all multiples of 2^63: (below + error) modulo 2^63 above
// twice the error (which also keeps the interval in r's binade). Then g 2^128 is r rounded at bit
// k, half up (no tie passes the test), a carry into the next binade included. 1 + g's unit is
// 2^-63 (g > 0, 1 + g in (1, 2)) or 2^-64 (g < 0, 1 + g in (1/2, 1)), bit 65 or 64 of g 2^128 at
// any l, and the second rounding is the same in both once g 2^128 is halved when positive (exactly,
// its lowest bit weighing 2^55 or more):
//   g > 0: h = 2^63 + g 2^63 rounded;   g < 0: h = 2^64 - |g| 2^64 rounded (ties to even alike,
//   2^64 being even), at least 2^63 as |g| < 0.3.
[[gnu::always_inline]] inline RoundedOnePlus RoundOnePlus(UInt128 r, uint64_t error,
                                                          bool negative) {
  const int zeros = __builtin_clzll(High64(r));
  const uint64_t below = Low64(r) << zeros;
  const uint64_t scaledError = error << zeros;  // below 2^58
  const bool clear = ((below + scaledError) << 1) > (scaledError << 2);
  const uint64_t half = kSignificandHalf >> zeros;  // half a unit of g's last place
  const UInt128 sum = r + half;
  const uint64_t gHigh = High64(sum), gLow = Low64(sum) & (0 - 2 * half);
  const unsigned halve = !negative;
  const uint64_t kept = gHigh >> halve;
  const uint64_t rest = (gLow >> halve) | ((gHigh << 63) & (0 - uint64_t{halve}));
  // rest + 2^63 - 1 + kept's lowest bit carries out exactly when rest lies above the midpoint, or
  // on it with an odd kept word.
  const uint64_t rounded = kept + High64(UInt128{rest} + (kSignificandHalf - 1 + (kept & 1)));
  const uint64_t h = negative ? 0 - rounded : kSignificandHalf + rounded;
  return {h, -static_cast<int>(negative), clear};
}

}  // namespace zerocorda::fast
#endif
