#pragma once
// R(t) = ((2^t - 1) / t - ln 2) / t for |t| <= 2^-9 in 64-bit fixed point: the part of 2^t - 1
// beyond its first term that both quick kernels (2^f - 1, and 1 + (2^f - 1) in Exp) take.
#include <cstdint>

#include "numeric/arithmetic/fast/exp2_tables.h"
#include "numeric/arithmetic/fast/fixed_point.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

static_assert(kExp2SeriesUnit == 66 && kExp2SeriesFirst == 2 && kExp2SeriesCount == 6,
              "the derivations below count in these units");

// R(t) 2^66 for t = t71 2^-71, |t| <= 2^-9, from C_k = c_k 2^66 rounded to nearest, by Estrin's
// scheme (its products do not wait on one another as Horner's do):
//   A  = floor(t71 C3 / 2^64)               = t c3 2^73,
//   a1 = C4 + floor(t71 C5 / 2^71),  a2 = C6 + floor(t71 C7 / 2^71)   (c4 + c5 t, c6 + c7 t
//        in units of 2^-66, each within 1/2 + 1 + 1/2 2^-9 + 2^-5 < 1.54),
//   t2 = floor(t71^2 / 2^64)                = t^2 2^78 (within 1.01),
//   t4 = floor(t2^2 / 2^64)                 = t^4 2^92 (within 1.1),
//   B  = floor(t2 a1 / 2^64)                = t^2 (c4 + c5 t) 2^80,
//   D  = floor(t4 a2 / 2^64)                = t^4 (c6 + c7 t) 2^94,
//   R  = C2 + floor((A 2^21 + B 2^14 + D) / 2^28), the sum exact in 128 bits (units of 2^-94).
// Errors in units of 2^-66: C2 1/2; A 2^-7 (floor) + 2^-10 (C3) + 0.002 (t71 below |t| 2^71 by
// less than 1, times c3 2^-5); B 2^-14 (floor) + 1.54 2^-18 (a1) + 2^-18 (t2); D below 2^-27; the
// final floor 1; the series left out, c8 t^6 (1 + ...) < 2^-73.5, 0.006. In all below
// kSeriesError. Sizes: |A| < 2^59.8, t2 <= 2^60, t4 <= 2^56, a1 < 2^59.4, a2 < 2^53.5, B < 2^55.4,
// D < 2^45.5, R in [0.2401, 0.2403] 2^66, all inside their types.
constexpr double kSeriesError = 1.52;
// From |t71| and t's sign (t2 need not wait for the sign), or from t71 itself.
[[gnu::always_inline]] inline uint64_t Series(uint64_t magnitude, bool negative) {
  const auto& c = kExp2Series;  // c[k - 2] = C_k
  const int64_t t71 = static_cast<int64_t>(NegateIf(magnitude, negative));
  const uint64_t t2 = MulHigh64(magnitude, magnitude);
  const uint64_t t4 = MulHigh64(t2, t2);
  const uint64_t a1 = c[2] + static_cast<uint64_t>(MulHighSigned64(t71, c[3]) >> 7);
  const uint64_t a2 = c[4] + static_cast<uint64_t>(MulHighSigned64(t71, c[5]) >> 7);
  const Int128 sum = (Int128{MulHighSigned64(t71, c[1])} << 21) +
                     (Int128{MulHigh64(t2, a1)} << 14) + Int128{MulHigh64(t4, a2)};
  return c[0] + static_cast<uint64_t>(static_cast<int64_t>(sum >> 28));
}
[[gnu::always_inline]] inline uint64_t Series(int64_t t71) {
  return Series(t71 < 0 ? 0 - static_cast<uint64_t>(t71) : static_cast<uint64_t>(t71), t71 < 0);
}

// The same R(t) 2^66 for |t| < 2^-8 in a short chain of few instructions, from t71 = t 2^71 and
// t2 = t^2 2^78 (within 1.25, below 2^62), with C_k = c_k 2^(66 - 7(k - 2)) rounded to nearest, so
// that each product by t71 or t2 lands in the unit of the sum it joins:
//   Q = C6 + floor(t71 C7 / 2^64)                           (units of 2^-38)
//   P = C4 + floor(t71 C5 / 2^64) + floor(t2 Q / 2^64)      (units of 2^-52)
//   R = C2 + floor(t71 C3 / 2^64) + floor(t2 P / 2^64)      (units of 2^-66)
// With |t| 2^7 < 1/2 and t^2 2^14 < 1/4, errors in each sum's units: Q within 1/2 (C6) + 1/4 (C7
// times t 2^7) + 1 = 1.75; P within 1/2 + (1/4 + 1) + (1.75 / 4 + 1 + tiny) = 3.19; R within 1/2 +
// 1.25 + (3.19 / 4 + 1 + tiny) + 0.36 (the series left out, c8 t^6 (1 + ...)) < 3.91. Q and P are
// positive, Q below 2^26, P below 2^46; R below 0.2405 (R 2^66 below 0.962 * 2^64).
constexpr double kShortChainSeriesError = 3.91;
[[gnu::always_inline]] inline uint64_t ShortChainSeries(int64_t t71, uint64_t t2) {
  const auto& c = kExp2ScaledSeries;  // c[k - 2] = C_k
  const uint64_t q = c[4] + static_cast<uint64_t>(MulHighSigned64(t71, c[5]));
  const uint64_t p = c[2] + static_cast<uint64_t>(MulHighSigned64(t71, c[3])) + MulHigh64(t2, q);
  return c[0] + static_cast<uint64_t>(MulHighSigned64(t71, c[1])) + MulHigh64(t2, p);
}

}  // namespace zerocorda::fast
#endif
