// 2^f - 1 for |f| <= 1/2 in eleven 64-bit products, to about 2^-73 of the result: enough for the
// rounding test to decide all but about one call in a hundred, which go to the accurate kernel.
// With t = f - j/256, j = round(256 f):
//   2^f - 1 = D + (1 + D) E,   D = 2^(j/256) - 1 from a table,   E = 2^t - 1 = t (c1 + t R(t)),
//   R(t) = c2 + c3 t + c4 t^2 + c5 t^3 + c6 t^4 + c7 t^5 + ...,   c_k = (ln 2)^k / k!,
// |t| <= 2^-9. Below |f| = 2^-9, j = 0 and 2^f - 1 = E keeps the relative accuracy of f however
// small it is. R in 64-bit fixed point, c1 + t R and what follows in 128-bit.
#include "numeric/arithmetic/fast/exp2_quick_kernel.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
#include "numeric/arithmetic/fast/exp2_series.h"
#include "numeric/arithmetic/fast/exp2_tables.h"

namespace zerocorda::fast {

namespace {

// Q = (c1 + t R) 2^128, from tR = |t| R 2^128 (t < 0 when `negative`): C1 within 1/2, tR within
// its caller's bound. Q lies within 2^-9 * 0.241 of c1: in [0.6926, 0.6937] 2^128.
UInt128 LeadingFactor(UInt128 tR, bool negative) {
  return AddSigned(Of(kLn2Times2To128), tR, negative);
}

// |f| >= 2^-9: F = |f| 2^128, j = round(F / 2^120) = 1 to 128, T = |t| 2^128 =
// |F - j 2^120| <= 2^119, a multiple of 2^56 (F's lowest bit weighs at least 2^56), so
// tau72 = T / 2^56 is exact. t has the sign of f when |f| > j/256, the other one when below;
// Series takes t71 = +-floor(tau72 / 2).
// Units of 2^-128:
//   tR = floor(tau72 R / 2^10): within 1 + |t| kSeriesError 2^62 <= 1 + 1.52 * 2^53;
//   Q within 1/2 + 1 + 1.52 * 2^53 < 1.36910e16;
//   E = floor(MulHigh128By64(Q, tau72) / 2^8) = |E| 2^128 within 1 + 1/256 + |t| 1.36910e16
//     < 2.6743e13, and below 2^-9 * 0.6937 * 2^128 < 2^118.5;
//   |2^f - 1| = |D| +- E +- MulHigh(|D|, E): within 1/2 (D) + 2.6743e13 (1 + 0.4143) + 3
//     (MulHigh) + E / 2 / 2^128 < 3.7823e13, and at least (2^(1/512) - 1) 2^128 > 2^118.
constexpr uint64_t kTableError = 37823000000000;
static_assert(kTableError >= 1.4143 * ((1.5 + kSeriesError * 0x1p53) * 0x1p-9 + 1.01) + 3.51);
FixedApproximation Table(UInt128 f, bool fNegative) {
  const unsigned j = static_cast<unsigned>(((f >> 119) + 1) >> 1);
  const UInt128 difference = f - (UInt128{j} << 120);  // modulo 2^128
  const bool tBelowGrid = (High64(difference) >> 63) != 0;
  const uint64_t tau72 = static_cast<uint64_t>(NegateIf(difference, tBelowGrid) >> 56);
  const bool tNegative = fNegative != tBelowGrid;
  const uint64_t series = Series(static_cast<int64_t>(NegateIf(tau72 >> 1, tNegative)));
  const UInt128 q = LeadingFactor(MulWide(tau72, series) >> 10, tNegative);
  const UInt128 e = MulHigh128By64(q, tau72) >> 8;
  // For f > 0: 2^f - 1 = D + E + D E with D = 2^(j/256) - 1. For f < 0, with D = 1 - 2^(-j/256):
  // 2^f - 1 = -(D - E + D E), E taking the sign of t in both.
  const UInt128 d = Of(kExp2GridDistances[fNegative][j - 1]);
  const UInt128 r = AddSigned(AddSigned(d, e, tBelowGrid), MulHigh(d, e), tNegative);
  return {r, 128, kTableError, fNegative};
}

// 2^-16381 <= |f| < 2^-9: |f| = m 2^-(64 + s), m the significand, s = 9 to 16380; t = f.
// Series takes t71 = +-floor(m / 2^(s - 7)). Units of 2^-128 for Q:
//   tR = floor(m R / 2^(s + 2)) = floor(|f| R 2^128): within 1 + |f| kSeriesError 2^62, with
//     |f| < 2^-s;
//   Q within 1/2 + 1 + 1.52 * 2^(62 - s);
//   E 2^(128 + s) = MulHigh128By64(Q, m) = m Q / 2^64: within 1 + Q's error (m < 2^64), so below
//     2.5 + 1.52 * 2^(62 - s) units of 2^-(128 + s), which the bound takes as 4 + its floor;
//     E >= 2^63 * 0.6926 * 2^64 > 2^126.
constexpr uint64_t kSeriesErrorTimes2To62 = 7009763000000000000;
static_assert(kSeriesErrorTimes2To62 >= kSeriesError * 0x1p62);
FixedApproximation Relative(uint64_t significand, int biasedExponent, bool fNegative) {
  const int s = kExponentBias - 1 - biasedExponent;
  const uint64_t t71 = s - 7 >= 64 ? 0 : significand >> (s - 7);
  const UInt128 product =
      MulWide(significand, Series(static_cast<int64_t>(NegateIf(t71, fNegative))));
  const UInt128 q = LeadingFactor(s + 2 >= 128 ? 0 : product >> (s + 2), fNegative);
  const uint64_t error = 4 + (s >= 63 ? 0 : kSeriesErrorTimes2To62 >> s);
  return {MulHigh128By64(q, significand), 128 + s, error, fNegative};
}

}  // namespace

FixedApproximation QuickExp2Minus1(uint64_t significand, int biasedExponent, bool negative) {
  if (biasedExponent < kExponentBias - 9) return Relative(significand, biasedExponent, negative);
  return Table(UInt128{significand} << (biasedExponent - kExponentBias - 63 + 128), negative);
}

FixedApproximation QuickExp2Minus1OfFixed(uint64_t magnitude, bool negative) {
  return Table(UInt128{magnitude} << 64, negative);
}

}  // namespace zerocorda::fast
#endif
