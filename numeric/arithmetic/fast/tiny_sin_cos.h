#pragma once
// sin and cos of 2^-32 <= |x| < 2^-6 in 64-bit products. With |x| = m 2^(E - 63) (m the
// significand, E = -32 to -7) and u = x^2 < 2^-12:
//   sin x = x (1 - u p),  p = 1/6 - u/120 + u^2/5040 - u^3/9!   (left out: u^4/11! - ...),
//   cos x = 1 - v,  v = u/2 - u^2 c,  c = 1/24 - u/720 + u^2/8! - u^3/10!  (left out: u^6/12!
//   - ...).
// u is taken twice: X2 = floor(m^2 / 2^64), u 2^(62 - 2E) within 1, where its relative accuracy
// matters (the leading term of sin); U = floor(u 2^76) < 2^64, within 1, for the polynomials,
// whose every term is small beside its leading constant. cos takes its leading term u/2 exactly
// from m^2.
//
// The bounds are tied together by static_assert below; sizes: U < 2^64, X2 in [2^62, 2^64), every
// coefficient below 2^64 in its unit.
//
// Inline, so that Sin and Cos reach it straight from the argument's exponent and keep every value
// in registers.
#include <array>

#include "numeric/arithmetic/fast/trig_kernel.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// The unbiased exponents the tiny path takes.
inline constexpr int kTinyLowestExponent = -32;
inline constexpr int kTinyHighestExponent = -7;

// The classes Sin and Cos decide before any other check, each test with its own check that the
// pattern is a value of the format (a zero, a denormal or a normal number, not a pseudo-denormal
// or an unnormal).
// |x| < 2^-32, where sin x rounds to x and cos x to 1 (fast/sin_cos.cpp says why).
inline bool IsCanonicalBelowTwoToMinus32(ExtRealBits x) {
  const int biased = BiasedExponentOf(x);
  return biased < kExponentBias - 32 && (x.significand >> 63) == (biased != 0);
}
// A normal x with 2^-32 <= |x| < 2^-6: the short series below.
inline bool IsCanonicalTiny(ExtRealBits x) {
  const unsigned fromLowest =
      static_cast<unsigned>(BiasedExponentOf(x) - (kExponentBias + kTinyLowestExponent));
  return fromLowest <= kTinyHighestExponent - kTinyLowestExponent && (x.significand >> 63) != 0;
}

namespace tiny_detail {

// 1/k! with the unit that gives it 64 significant bits, each below the exact value by less than
// one unit.
inline constexpr uint64_t kOneSixthUnit66 = Reciprocal64(6, 2);
inline constexpr uint64_t kOne120thUnit70 = Reciprocal64(120, 6);
inline constexpr uint64_t kOneOver5040Unit76 = Reciprocal64(5040, 12);
inline constexpr uint64_t kOneOver9FactUnit82 = Reciprocal64(362880, 18);
inline constexpr uint64_t kOne24thUnit68 = Reciprocal64(24, 4);
inline constexpr uint64_t kOneOver720Unit73 = Reciprocal64(720, 9);
inline constexpr uint64_t kOneOver8FactUnit79 = Reciprocal64(40320, 15);
inline constexpr uint64_t kOneOver10FactUnit85 = Reciprocal64(3628800, 21);

// The largest values the products below meet, in their units: p < 1/6 and c < 1/24.
inline constexpr double kMaxP66 = 0x1p66 / 6;
inline constexpr double kMaxC68 = 0x1p68 / 24;
static_assert(kMaxP66 < 0x1p64 && kMaxC68 < 0x1p64);

struct Squares {
  uint64_t x2;  // floor(m^2 / 2^64)
  uint64_t u;   // floor(u 2^76)
  uint64_t u2;  // floor(U^2 / 2^64)
};

// u 2^76 = m^2 2^(2E - 50) = (m^2 / 2^64) 2^(2E + 14), a shift of -2E - 14 = 0 to 50 of X2; a
// floor of a floor is the floor of the quotient, so U is within 1 (below u 2^76, never above).
// U2 = floor(U^2 / 2^64) lies below u^2 2^88 by less than (2U + 1) / 2^64 + 1 < 3; both series
// take it for their terms in u^2, so that they need two short chains of products instead of one
// long one.
inline Squares SquaresOf(UInt128 mSquared, int exponent) {
  const uint64_t x2 = High64(mSquared);
  const uint64_t u = x2 >> (-2 * exponent - 14);
  return {x2, u, MulHigh64(u, u)};
}

// P, about p 2^66, as (1/6 - u/120) + u^2 (1/5040 - u/9!), two chains of two products each:
//   A = K6 - floor(U K120 / 2^80)                       (unit 2^-66);
//   B = K5040 - floor(U K9! / 2^82)                     (unit 2^-76), below 2^63.7;
//   P = A + floor(U2 B / 2^98)                          (unit 2^-66).
// The floors of K6 and of the last term lower P, the floor of the subtracted term raises it, each
// by less than one unit; U's error and K120's (below one unit each) move U K120 by less than
// 2^-15 units, U2's error (below 3) and B's (below 3) move the last term by less than 2^-33, and
// the series left out, below u^4 / 11! < 2^-73.2, by less than 2^-7.
inline constexpr double kPError = 2 + 0x1p-15 + 0x1p-33 + 0x1p-7;
static_assert(kPError <= 2.01);
inline uint64_t SinSeries(uint64_t u, uint64_t u2) {
  const uint64_t a = kOneSixthUnit66 - (MulHigh64(u, kOne120thUnit70) >> 16);
  const uint64_t b = kOneOver5040Unit76 - (MulHigh64(u, kOneOver9FactUnit82) >> 18);
  return a + (MulHigh64(u2, b) >> 34);
}

// Q = floor(m X2 / 2^64) is m^3 / 2^128 within 2 (X2's error times m / 2^64, and the floor), and
// comes while P is computed;
// D = floor(Q P 2^(2E)) is m u p 2^64 (units of 2^(E - 127), those of m 2^64) within
// 2^(2E) (2 kMaxP66 + 2^64 kPError) + 1 <= 2^(64 + 2E) kDError since 2^(64 + 2E) >= 1.
// sin|x| = m 2^64 - D in those units, at least m 2^64 (1 - 2^-14): the rounding test meets at
// most one leading zero.
inline constexpr double kDError = 2 * kMaxP66 / 0x1p64 + kPError + 1;
inline constexpr uint64_t kTinySinErrorAt2To64Plus2E = 5;
static_assert(kTinySinErrorAt2To64Plus2E >= kDError);
// The error bounds of both series for each exponent, from a table (below): the shifts that make
// them cost more than the load.
struct ErrorBounds {
  uint64_t sin;
  uint64_t cos;
};
inline ErrorBounds ErrorBoundsAt(int exponent);

inline FixedApproximation SinOfSquares(uint64_t m, int exponent, Squares s) {
  const uint64_t q = MulHigh64(m, s.x2);
  const UInt128 d = MulWide(q, SinSeries(s.u, s.u2)) >> (-2 * exponent);  // shift 14 to 64
  return {(UInt128{m} << 64) - d, 127 - exponent, ErrorBoundsAt(exponent).sin, false};
}

// R, about u c 2^80, from c as (1/24 - u/720) + u^2 (1/8! - u/10!), like P:
//   A' = K24 - floor(U K720 / 2^81)                     (unit 2^-68);
//   B' = K8! - floor(U K10! / 2^82)                     (unit 2^-79), below 2^63.7;
//   C1 = A' + floor(U2 B' / 2^99)                       (unit 2^-68): within kStepError (two
//        floors lower it, one raises it, each by less than one unit; U's and U2's errors move
//        it by less than 2^-16);
//   R  = floor(U C1 / 2^64)            (unit 2^-80): within C1 / 2^64 (U's error) + kStepError + 1.
// Then, in units of 2^-128:
//   V = floor(m^2 2^(2E + 1)) - floor(U R / 2^28), the leading term exact but for its floor;
//   the correction within R / 2^28 (U's error) + kRError U / 2^28 + 1, where R <= U C1 / 2^64
//   and U < u 2^76 < 2^(2E + 78): within 2^(2E + 50) (kMaxC68 / 2^64 + kRError) + 1;
//   the series left out, u^6 / 12! < 2^(12E + 12) / 12! < 2^(12E + 112) units, below 1 from
//   E = -10 down.
// The bound grows with E, so that the arguments whose cosine lies near 1 - 2^-65 (|x| near 2^-32)
// are decided as far as their own accuracy allows.
inline constexpr double kStepError = 2 + 0x1p-16;
inline constexpr double kRError = kMaxC68 / 0x1p64 + kStepError + 1;
inline constexpr uint64_t kTinyCosErrorAt2To2EPlus50 = 5;
static_assert(kTinyCosErrorAt2To2EPlus50 >= kMaxC68 / 0x1p64 + kRError);
// For E = -32 to -7: 5 * 2^max(0, 2E + 50) for the correction (below 4.34 * 2^(2E + 50) + 1,
// and at most 5 when 2E + 50 < 0), 2 for the lead's floor and the correction's, and the series
// left out (1 when its bound is below 1).
inline constexpr uint64_t TinyCosError(int exponent) {
  const int correction = 2 * exponent + 50, leftOut = 12 * exponent + 112;
  return (kTinyCosErrorAt2To2EPlus50 << (correction > 0 ? correction : 0)) + 2 +
         (leftOut > 0 ? uint64_t{1} << leftOut : 1);
}
inline constexpr auto kErrorBounds = [] {
  std::array<ErrorBounds, kTinyHighestExponent - kTinyLowestExponent + 1> bounds{};
  for (int e = kTinyLowestExponent; e <= kTinyHighestExponent; ++e)
    bounds[e - kTinyLowestExponent] = {kTinySinErrorAt2To64Plus2E << (64 + 2 * e), TinyCosError(e)};
  return bounds;
}();
inline ErrorBounds ErrorBoundsAt(int exponent) {
  return kErrorBounds[exponent - kTinyLowestExponent];
}

inline uint64_t CosSeries(uint64_t u, uint64_t u2) {
  const uint64_t a = kOne24thUnit68 - (MulHigh64(u, kOneOver720Unit73) >> 17);
  const uint64_t b = kOneOver8FactUnit79 - (MulHigh64(u, kOneOver10FactUnit85) >> 18);
  return MulHigh64(u, a + (MulHigh64(u2, b) >> 35));
}

// cos x = 1 - V 2^-128. When V + the error < 2^63, v < 2^-65 and cos x lies in (1 - 2^-65, 1):
// it rounds to 1.
inline UInt128 OneMinusCos(UInt128 mSquared, int exponent, Squares s) {
  const int shift = -2 * exponent - 1;
  if (shift < 13 || shift > 63) __builtin_unreachable();  // spares the compiler's test for 64
  const UInt128 lead = mSquared >> shift;
  return lead - (MulWide(s.u, CosSeries(s.u, s.u2)) >> 28);
}
inline CosApproximation CosOfSquares(UInt128 mSquared, int exponent, Squares s) {
  const UInt128 v = OneMinusCos(mSquared, exponent, s);
  const uint64_t error = ErrorBoundsAt(exponent).cos;
  if (v + error < (UInt128{1} << 63)) return {true, {}};
  return {false, {-v, 128, error, false}};  // -v is 2^128 - v: v > 0 here
}

inline constexpr ExtRealBits kOne = {kExponentBias, kLeadingBit};

inline int ExponentOf(ExtRealBits x) {
  return BiasedExponentOf(x) - kExponentBias;
}

inline bool RoundSin(FixedApproximation sin, ExtRealBits x, ExtRealBits* out) {
  sin.negative = IsNegative(x);
  return RoundWithTopBitSet(sin, out) || RoundToExtReal(sin, out);
}

inline bool RoundCos(const CosApproximation& cos, ExtRealBits* out) {
  if (cos.roundsToOne) {
    *out = kOne;
    return true;
  }
  return RoundWithTopBitSet(cos.approx, out) || RoundToExtReal(cos.approx, out);
}

}  // namespace tiny_detail

// For a normal x with |x| = significand * 2^(exponent - 63), exponent kTinyLowestExponent to
// kTinyHighestExponent: sin x and cos x correctly rounded, or false when the rounding test cannot
// decide (the caller asks MPFR then). The pair is decided only if both are.
[[gnu::always_inline]] inline bool TryTinySin(ExtRealBits x, ExtRealBits* out) {
  const int e = tiny_detail::ExponentOf(x);
  const UInt128 mSquared = MulWide(x.significand, x.significand);
  return tiny_detail::RoundSin(
      tiny_detail::SinOfSquares(x.significand, e, tiny_detail::SquaresOf(mSquared, e)), x, out);
}

[[gnu::always_inline]] inline bool TryTinyCos(ExtRealBits x, ExtRealBits* out) {
  const int e = tiny_detail::ExponentOf(x);
  const UInt128 mSquared = MulWide(x.significand, x.significand);
  return tiny_detail::RoundCos(
      tiny_detail::CosOfSquares(mSquared, e, tiny_detail::SquaresOf(mSquared, e)), out);
}

[[gnu::always_inline]] inline bool TryTinySinCos(ExtRealBits x, ExtRealBits* sin,
                                                 ExtRealBits* cos) {
  const int e = tiny_detail::ExponentOf(x);
  const UInt128 mSquared = MulWide(x.significand, x.significand);
  const tiny_detail::Squares squares = tiny_detail::SquaresOf(mSquared, e);
  return tiny_detail::RoundSin(tiny_detail::SinOfSquares(x.significand, e, squares), x, sin) &&
         tiny_detail::RoundCos(tiny_detail::CosOfSquares(mSquared, e, squares), cos);
}

}  // namespace zerocorda::fast
#endif
