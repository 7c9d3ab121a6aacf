#pragma once
// sin x and cos x for 2^-6 <= |x| < 1 straight from the pattern, without a reduction: with
// a = j/128 the nearest grid point and t = |x| - a, |t| <= 2^-8,
//   sin(a + t) = sin a - sin a v + cos a (t - s),   cos(a + t) = cos a - cos a v - sin a (t - s),
//   v = 1 - cos t = t^2/2 - t^4/24 + t^6/720 - t^8/8! + ...,
//   s = t - sin t = t^3 (1/6 - t^2/120 + t^4/5040 - ...).
// sin a, cos a and their products with t take 128 bits; v and s are below 2^-17 and 2^-26 and
// need only 64-bit words, so a dozen 64-bit products do what the table kernel does in thirty.
// What the rounding test cannot decide here goes to the table kernel.
#include <cstdint>

#include "numeric/arithmetic/fast/fixed_approximation.h"
#include "numeric/arithmetic/fast/trig_tables.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// The unbiased exponents taken.
inline constexpr int kGridLowestExponent = -6;
inline constexpr int kGridHighestExponent = -1;

struct GridSinCos {
  FixedApproximation sin;  // sin |x|, its sign left to the caller
  FixedApproximation cos;
};

// Units of 2^-128 unless said. X = |x| 2^71 = significand 2^(exponent + 8) exactly, below 2^71;
// j = round(X / 2^64) = 2 to 128; T = |t| 2^71 = |X - j 2^64| <= 2^63, exact.
//   sin a, cos a: within 1/2 (the table); their high words within 1 unit of 2^-64.
//   P = floor(MulHigh128By64(cos a, T) / 2^7) = cos a |t| within 1/2 2^-8 + 2^-7 + 1 < 1.01
//     (and Q with sin a alike).
//   t2 = floor(T^2 / 2^64) = t^2 2^78 within 1, at most 2^62; t4 = t^4 2^92 within 1.51, at
//     most 2^60; t6 = t4 t2 = t^6 2^106 within 1.44; t8 = t4^2 = t^8 2^120 within 1.19.
//   V = floor(T^2 / 2^15) - [t4 K24] 2^36 + [t6 K720] 2^22 - [t8 K40320] 2^8, with Kd =
//     floor(2^64 / d) and [.] the high word of the product: v 2^128 within 1 + 1.13 2^36 +
//     1.02 2^22 + 1.01 2^8 + 2^26.2 (the terms left out, t^10/10! < 2^-101.8) < 1.14 2^36.
//   V81 = floor(V / 2^47) = v 2^81 within 1.001 units of 2^-81, below 2^64.
//   sin a v 2^81 = [sin_high V81] within 1 + 1.001 * 0.85 + 1 < 2.86 units of 2^-81 (sin a <
//     0.85), cos a v 2^81 = [cos_high V81] within 3.01.
//   t3 = [t2 T] = t^3 2^85 within 1.5, at most 2^61;
//   R = floor(2^66 / 6) - floor([t2 floor(2^70 / 120)] / 2^18)
//       + floor([t4 floor(2^76 / 5040)] / 2^38) = (1/6 - t^2/120 + t^4/5040) 2^66 within
//     1 + 1.01 + 1.01 + 0.72 (t^6/9!, left out) < 3.8, about 2^63.4;
//   s 2^87 = [t3 R] within 1.5 * 0.67 + 3.8 2^-3 + 1 < 2.5 units of 2^-87, below 2^60.4;
//   cos a s 2^87 = [cos_high s87] within 2.5 + 0.1 + 1 = 3.6, sin a s alike.
// In all: sin within 0.5 + 2.86 2^47 + 1.01 + 3.6 2^41 < 2.92 2^47, cos within 0.5 + 3.01 2^47 +
// 1.01 + 3.6 2^41 < 3.07 2^47, both below kGridSinCosError. sin |x| lies in [sin 2^-6, sin 1)
// within [2^122, 2^127), cos x in (0.54, 1 - 2^-13] within [2^127, 2^128).
inline constexpr uint64_t kGridSinCosError = 457396837150720;  // 3.25 2^47
static_assert(kGridSinCosError >= 3.07 * 0x1p47);
[[gnu::always_inline]] inline GridSinCos SinCosNearGrid(uint64_t significand, int exponent) {
  const uint64_t xHigh = significand >> (56 - exponent);
  const uint64_t xLow = significand << (exponent + 8);
  const bool tBelowGrid = (xLow >> 63) != 0;
  const unsigned j = static_cast<unsigned>(xHigh) + tBelowGrid;
  const uint64_t tMagnitude = NegateIf(xLow, tBelowGrid);
  const SinCosEntry& entry = kSinCosOfJOver128[j - 1];
  const UInt128 sinA = Of(entry.sin), cosA = Of(entry.cos);

  const UInt128 tSquared = MulWide(tMagnitude, tMagnitude);
  const uint64_t t2 = High64(tSquared);
  const uint64_t t4 = MulHigh64(t2, t2);
  const uint64_t t6 = MulHigh64(t4, t2);
  const uint64_t t8 = MulHigh64(t4, t4);
  const UInt128 v = (tSquared >> 15) - (UInt128{MulHigh64(t4, Reciprocal64(24, 0))} << 36) +
                    (UInt128{MulHigh64(t6, Reciprocal64(720, 0))} << 22) -
                    (UInt128{MulHigh64(t8, Reciprocal64(40320, 0))} << 8);
  const uint64_t v81 = static_cast<uint64_t>(v >> 47);
  const uint64_t t3 = MulHigh64(t2, tMagnitude);
  const uint64_t r = Reciprocal64(6, 2) - (MulHigh64(t2, Reciprocal64(120, 6)) >> 18) +
                     (MulHigh64(t4, Reciprocal64(5040, 12)) >> 38);
  const uint64_t s87 = MulHigh64(t3, r);

  // cos a (t - s) and sin a (t - s), with t's magnitude; their sign follows t's.
  const UInt128 cosT =
      (MulHigh128By64(cosA, tMagnitude) >> 7) - (UInt128{MulHigh64(High64(cosA), s87)} << 41);
  const UInt128 sinT =
      (MulHigh128By64(sinA, tMagnitude) >> 7) - (UInt128{MulHigh64(High64(sinA), s87)} << 41);
  const UInt128 sin =
      sinA - (UInt128{MulHigh64(High64(sinA), v81)} << 47) + NegateIf(cosT, tBelowGrid);
  const UInt128 cos =
      cosA - (UInt128{MulHigh64(High64(cosA), v81)} << 47) - NegateIf(sinT, tBelowGrid);
  return {{sin, 128, kGridSinCosError, false}, {cos, 128, kGridSinCosError, false}};
}

// A normal x with 2^-6 <= |x| < 1, which the grid's short series takes.
inline bool IsCanonicalNearGrid(ExtRealBits x) {
  const unsigned fromLowest =
      static_cast<unsigned>(BiasedExponentOf(x) - (kExponentBias + kGridLowestExponent));
  return fromLowest <= kGridHighestExponent - kGridLowestExponent && (x.significand >> 63) != 0;
}

// sin x and cos x of such an x correctly rounded, or false when the rounding test cannot decide
// (the table kernel may then).
[[gnu::always_inline]] inline bool TryGridSin(ExtRealBits x, ExtRealBits* out) {
  FixedApproximation sin = SinCosNearGrid(x.significand, BiasedExponentOf(x) - kExponentBias).sin;
  sin.negative = IsNegative(x);
  return RoundToExtReal(sin, out);
}
[[gnu::always_inline]] inline bool TryGridCos(ExtRealBits x, ExtRealBits* out) {
  const FixedApproximation cos =
      SinCosNearGrid(x.significand, BiasedExponentOf(x) - kExponentBias).cos;
  return RoundWithTopBitSet(cos, out) || RoundToExtReal(cos, out);
}

// Both from one evaluation; true only if both are decided.
[[gnu::always_inline]] inline bool TryGridSinCos(ExtRealBits x, ExtRealBits* sin,
                                                 ExtRealBits* cos) {
  GridSinCos both = SinCosNearGrid(x.significand, BiasedExponentOf(x) - kExponentBias);
  both.sin.negative = IsNegative(x);
  return RoundToExtReal(both.sin, sin) &&
         (RoundWithTopBitSet(both.cos, cos) || RoundToExtReal(both.cos, cos));
}

}  // namespace zerocorda::fast
#endif
