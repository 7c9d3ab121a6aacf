// e^y by the program's steps (Exp in transcendental.h) in integer arithmetic, where every step
// stays in the normal range:
//   z := y * log2(e) rounded; n := z rounded to an integer, ties to even; f := z - n (exact);
//   g := 2^f - 1 correctly rounded; h := 1 + g rounded; e^y := h * 2^n (exact).
// Each rounding is the format's (to nearest, ties to even, 64-bit significand), so the bits are
// those of the steps in ExtReal arithmetic; none of the steps faults in this range. Roundings
// and signs are chosen without branches (fixed_point.h says why).
#include "numeric/arithmetic/fast/availability.h"
#include "numeric/arithmetic/fast/transcendental.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
#include "numeric/arithmetic/fast/exp2_quick_kernel.h"
#include "numeric/arithmetic/fast/fixed_point.h"
#include "numeric/arithmetic/fast/one_plus_exp2_minus1.h"
#include "numeric/arithmetic/fast/pattern_fields.h"

namespace zerocorda {

namespace {

using fast::BiasedExponentOf;
using fast::High64;
using fast::Low64;
using fast::NegateIf;
using fast::UInt128;

constexpr ExtRealBits kOne = {kExponentBias, kLeadingBit};
constexpr uint64_t kHalf = uint64_t{1} << 63;

// x in [2^126, 2^128) rounded to 64 significant bits, to nearest with ties to even. `exponent`
// is that of bit 127 on the way in, that of the result's leading bit on the way out.
[[gnu::always_inline]] inline uint64_t RoundTo64Bits(UInt128 x, int* exponent) {
  const unsigned shift = (High64(x) >> 63) == 0;
  *exponent -= static_cast<int>(shift);
  // x doubled or not, in 64-bit words, by additions (a shift by a variable count costs more).
  const uint64_t mask = 0 - uint64_t{shift};
  const uint64_t kept = High64(x) + (High64(x) & mask) + ((Low64(x) >> 63) & shift);
  const uint64_t rest = Low64(x) + (Low64(x) & mask);
  // rest + 2^63 - 1 + kept's lowest bit carries out exactly when rest lies above the midpoint, or
  // on it with an odd kept word.
  uint64_t significand = kept + High64(UInt128{rest} + (kHalf - 1 + (kept & 1)));
  if (significand == 0) {  // carried into the next binade
    significand = kLeadingBit;
    ++*exponent;
  }
  return significand;
}

// 1 + g rounded, for |g| < 1/2, as its significand and the exponent of its leading bit.
//   |g| < 2^-65: 1 + g lies strictly between the midpoints around 1 (1 - 2^-65 below, 1 + 2^-64
//     above): 1.
//   2^-65 <= |g| < 2^-64: g > 0 stays below 1 + 2^-64: 1. g < 0: g = -2^-65 is the midpoint,
//     a tie that goes to 1 (even); below it, 1 - 2^-64.
//   |g| >= 2^-64: A = (1 + g) 2^127 is exact (g's lowest bit weighs at least 2^-127) and lies in
//     (2^126, 2^128); rounded to 64 bits.
uint64_t OnePlus(ExtRealBits g, int* exponent) {
  *exponent = 0;
  const int e = BiasedExponentOf(g) - kExponentBias;
  const bool negative = fast::IsNegative(g);
  if (g.significand == 0 || e < -65) return kLeadingBit;
  if (e == -65) {
    if (!negative || g.significand == kLeadingBit) return kLeadingBit;
    *exponent = -1;
    return ~uint64_t{0};
  }
  // |g| 2^127 = significand 2^(e + 64), shifted by 0 to 62 in 64-bit halves.
  const int shift = e + 64;
  const UInt128 magnitude =
      fast::Make128((g.significand >> 1) >> (63 - shift), g.significand << shift);
  return RoundTo64Bits(fast::AddSigned(UInt128{1} << 127, magnitude, negative), exponent);
}

// g for f = (negative ? -1 : 1) * magnitude * 2^-64, 0 <= magnitude <= 2^63: the quick kernel
// straight from the fixed point when it decides, TryFastExp2Minus1 on f's pattern otherwise
// (f = 0 gives +0: z - n is +0 when z is an integer).
bool Exp2Minus1OfFixed(uint64_t magnitude, bool negative, ExtRealBits* g) {
  if (magnitude == 0) {
    *g = {0, 0};
    return true;
  }
  if (magnitude >= uint64_t{1} << 55 &&
      fast::RoundToExtReal(fast::QuickExp2Minus1OfFixed(magnitude, negative), g))
    return true;
  const int zeros = __builtin_clzll(magnitude);
  const ExtRealBits f = {
      static_cast<uint16_t>((negative ? kSignBit : 0) | (kExponentBias - 1 - zeros)),
      magnitude << zeros};
  return TryFastExp2Minus1(f, g);
}

// n = z rounded to an integer, and g = 2^(z - n) - 1; false when n is outside [-16381, 16382],
// where 2^n or the result would leave the normal range, or when g is not decided.
// z = (negative ? -1 : 1) * significand 2^(exponent - 63) with |z| < 2^15.
bool SplitAndTake(bool negative, uint64_t significand, int exponent, int* n, ExtRealBits* g) {
  if (exponent <= -2) {  // |z| < 1/2: n = 0, f = z
    *n = 0;
    return TryFastExp2Minus1(
        {static_cast<uint16_t>((negative ? kSignBit : 0) | (exponent + kExponentBias)),
         significand},
        g);
  }
  // |z| 2^64, exact: its integer part above bit 64, its fraction below.
  const UInt128 fixed = UInt128{significand} << (exponent + 1);
  const uint64_t integer = High64(fixed), fraction = Low64(fixed);
  const bool up = (fraction > kHalf) | ((fraction == kHalf) & (integer & 1));
  const uint64_t magnitude = integer + up;
  if (magnitude > 16382u - negative) return false;
  *n = static_cast<int>(NegateIf(magnitude, negative));
  // f = z - n: |f| 2^64 = the fraction, or 2^64 minus it when n is above |z|; at most 2^63.
  return Exp2Minus1OfFixed(NegateIf(fraction, up), negative != up, g);
}

// h = 1 + g rounded in one pass when 2^-9 <= |f| <= 1/2 and the pass decides it (most calls), with
// n; false otherwise, and SplitAndTake and OnePlus take the steps one by one. z = (negative ? -1 :
// 1) significand 2^(exponent - 63).
// From |z| >= 2^-9 on, Z = |z| 2^72 is exact in two words (below 2^87): bit 72 weighs 1, and n's
// magnitude is Z / 2^72 rounded, half up. On a tie, |f| = 1/2, the steps take n to even, here
// away from 0 when that is odd: f = -+1/2 for +-1/2, and the bits agree, 1 + (2^(1/2) - 1 rounded)
// rounded being twice 1 + (2^(-1/2) - 1 rounded) rounded (the tie rows of
// one_plus_exp2_minus1_test check it). Then |z| - |n| = F 2^-72 with F = (high's low byte as a
// signed byte) 2^64 + the low word, and |f| 2^72 = |F| (fixedF): its high word is j, the grid point
// below |f|, its low word t 2^72; f's sign is z's, turned when F < 0. |f| < 2^-9 goes to the other
// road.
[[gnu::always_inline]] inline bool TakeInOnePass(bool negative, uint64_t significand, int exponent,
                                                 int* n, fast::RoundedOnePlus* h) {
  if (exponent < -9) return false;
  const UInt128 scaled = fast::MulWide(significand, uint64_t{1} << (exponent + 9));
  const uint64_t high = High64(scaled), low = Low64(scaled);
  const uint64_t magnitude = (high + 0x80) >> 8;
  if (magnitude > 16382u - negative) return false;
  *n = static_cast<int>(NegateIf(magnitude, negative));
  const bool fBelow = (high & 0x80) != 0;  // F < 0: |n| lies above |z|
  const UInt128 fixedF =
      NegateIf(fast::Make128(static_cast<uint64_t>(static_cast<int8_t>(high & 0xFF)), low), fBelow);
  if ((High64(fixedF) | (Low64(fixedF) >> 63)) == 0) return false;
  const bool gNegative = negative != fBelow;
  *h = fast::RoundOnePlus(
      fast::Exp2Minus1NearGrid(static_cast<unsigned>(High64(fixedF)), Low64(fixedF), gNegative),
      fast::kExp2Minus1NearError, gNegative);
  return h->decided;
}

// The rest of the steps one by one, apart so that the one pass keeps its registers.
[[gnu::noinline]] bool StepByStep(bool negative, uint64_t z, int zExponent, ExtRealBits* out) {
  int n;
  ExtRealBits g;
  if (!SplitAndTake(negative, z, zExponent, &n, &g)) return false;
  int exponent;
  const uint64_t h = OnePlus(g, &exponent);
  // h 2^n: exponent + n lies in [-16382, 16383], inside the normal range.
  *out = {static_cast<uint16_t>(exponent + n + kExponentBias), h};
  return true;
}

// e^y outside 2^-66 <= |y| < 2^14: 1 below, where |z| < 1.4427 * 2^-66 (1 + 2^-64) < 2^-65.4, so
// |g| <= |z| ln 2 (1 + |z|) < 2^-65 and h = 1 (see OnePlus), and 2^n = 1 (zeros and denormals
// too); declined above, where |z| >= 23637 lies beyond the n taken, and for what is not a finite
// value of the format.
[[gnu::noinline]] bool OutsideTheRange(ExtRealBits y, ExtRealBits* out) {
  if (!fast::IsCanonicalFinite(y) || BiasedExponentOf(y) >= kExponentBias + 14) return false;
  *out = kOne;
  return true;
}

}  // namespace

bool TryFastExp(ExtRealBits y, ExtRealBits* out) {
  const int biased = BiasedExponentOf(y);
  // Inside the range, the exponent is neither 0 nor all ones: canonical is the leading bit set.
  if (static_cast<unsigned>(biased - (kExponentBias - 66)) >= 66 + 14)
    return OutsideTheRange(y, out);
  if ((y.significand & kLeadingBit) == 0) return false;
  // z = y log2(e) rounded: the product of the significands lies in [2^126, 2^128); bit 127
  // weighs 2^(ey + 1 + eL), eL = 0.
  int zExponent = biased - kExponentBias + 1 + (BiasedExponentOf(kNearestLog2E) - kExponentBias);
  const uint64_t z =
      RoundTo64Bits(fast::MulWide(y.significand, kNearestLog2E.significand), &zExponent);
  int n;
  fast::RoundedOnePlus onePass;
  if (TakeInOnePass(fast::IsNegative(y), z, zExponent, &n, &onePass)) {
    *out = {static_cast<uint16_t>(onePass.exponent + n + kExponentBias), onePass.significand};
    return true;
  }
  return StepByStep(fast::IsNegative(y), z, zExponent, out);
}

}  // namespace zerocorda

#else

namespace zerocorda {

bool TryFastExp(ExtRealBits, ExtRealBits*) {
  return false;
}

}  // namespace zerocorda

#endif
