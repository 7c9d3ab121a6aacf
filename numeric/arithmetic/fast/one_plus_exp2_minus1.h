#pragma once
// The last two roundings of Exp's steps from f's fixed point in one pass: g = 2^f - 1 rounded to
// the format, then h = 1 + g rounded, for 2^-9 <= |f| <= 1/2, where most of Exp's arguments
// land. What it cannot decide goes to the 2^f - 1 kernels and their rounding test. Inline, so that
// Exp's path through it makes no call.
//
// 2^f - 1 from the grid point below |f|: with j = floor(256 |f|), t = |f| - j/256, 0 <= t < 2^-8,
// and S = 2^(+-j/256) (the sign of f),
//   f > 0:  2^f - 1 = D + S (2^t - 1) = D + S ln 2 t + S t^2 R(t),     D = S - 1,
//   f < 0:  1 - 2^f = D + S (1 - 2^-t) = D + S ln 2 t - S t^2 R(-t),   D = 1 - S,
// R as in exp2_series.h, in a short chain. S ln 2 comes from a table to 128 bits, so that its
// product with t waits on nothing but t; S t^2 R < 2^-17 needs only 64-bit words. Measured from
// the point below, t is never negative: only the last term turns with f's sign.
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
inline constexpr uint64_t kExp2Minus1NearError = 897905175706995;  // 6.38 * 2^47 + 1.51, rounded up

// |2^f - 1| 2^128 for f = (negative ? -1 : 1) (j/256 + tau 2^-72), j = 0 to 128, 2^-9 <= |f| <=
// 1/2, within kExp2Minus1NearError; the result lies in [2^118, 2^127). Units of 2^-128 unless said:
//   D within 1/2, K = S ln 2 2^128 within 1/2 (the table);
//   A = floor(MulHigh128By64(K, tau) / 2^8) = S ln 2 t: K's error times t 2^8 < 1/2 (at most
//     2^-9), one unit of 2^-136 from the product, one from the floor: within 1.01;
//   s63 = 2^63 +- floor(D_high / 2) = S 2^63 within 1.001 (units of 2^-63);
//   t2 = floor(tau^2 / 2^64) = t^2 2^80 within 1 (units of 2^-80), below 2^64; t2 / 4 within 1.25
//     units of 2^-78, as the series takes it;
//   st2 = floor(t2 s63 / 2^64) = S t^2 2^79 within 0.7072 + 1.001 + 1 = 2.71 (units of 2^-79),
//     below 0.7072 * 2^64;
//   R66 = R(+-t) 2^66 within kShortChainSeriesError, below 0.962 * 2^64;
//   w = floor(st2 R66 / 2^64) = S t^2 R(+-t) 2^81 within 2.71 * 0.962 + 0.7072 *
//     kShortChainSeriesError + 1 < 6.38 (units of 2^-81), below 2^63.5.
// In all below 6.38 * 2^47 + 1.51 < kExp2Minus1NearError. |2^f - 1| >= 1 - 2^(-2^-9) > 2^-9.6
// and at most 2^(1/2) - 1 < 2^-1.27.
static_assert(kExp2Minus1NearError >= 6.38 * 0x1p47 + 1.51);
static_assert(2.71 * 0.962 + 0.7072 * kShortChainSeriesError + 1 < 6.38);
[[gnu::always_inline]] inline UInt128 Exp2Minus1NearGrid(unsigned j, uint64_t tau, bool negative) {
  const GridPoint& point = kExp2GridPoints[negative][j];
  const uint64_t s63 = kSignificandHalf + NegateIf(point.distance.high >> 1, negative);
  const uint64_t t2 = MulHigh64(tau, tau);
  const uint64_t series =
      ShortChainSeries(static_cast<int64_t>(NegateIf(tau >> 1, negative)), t2 >> 2);
  const uint64_t w = MulHigh64(MulHigh64(t2, s63), series);
  const UInt128 a = MulHigh128By64(Of(point.timesLn2), tau) >> 8;
  return AddSigned(Of(point.distance) + a, Make128(w >> 17, w << 47), negative);
}

// The same for f = (negative ? -1 : 1) G 2^-72, G in [2^63, 2^71]: j the high word, tau the low.
[[gnu::always_inline]] inline UInt128 Exp2Minus1Near(UInt128 G, bool negative) {
  return Exp2Minus1NearGrid(static_cast<unsigned>(High64(G)), Low64(G), negative);
}

// h for g = (negative ? -1 : 1) |g|, |g| the value r 2^-128 lies within `error` units of, rounded
// to 64 bits; decided only when every value within the error rounds to the same g, inside one
// binade. r in [2^118, 2^127), error below 2^50.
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
  const uint64_t scaledError = error << zeros;  // below 2^59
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
