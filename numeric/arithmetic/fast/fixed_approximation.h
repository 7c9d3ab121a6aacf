#pragma once
// An approximation of a transcendental result with its error bound, and the rounding test that
// decides whether it fixes the correctly rounded 64-bit-significand result.
#include "numeric/arithmetic/fast/fixed_point.h"
#include "numeric/arithmetic/fast/pattern_fields.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

// The exact result y satisfies |y| = (mantissa +- errorBound) * 2^-scale, with y < 0 iff negative.
struct FixedApproximation {
  UInt128 mantissa;     // not 0
  int scale;            // the weight of the mantissa's lowest bit is 2^-scale
  uint64_t errorBound;  // in units of 2^-scale
  bool negative;
};

// The rounding test (Ziv's): the pattern nearest to y (ties to even) if every value within the
// error bound rounds to it and it is a normal number; false otherwise, and the caller asks MPFR.
// y is never a tie or a value of the format itself (the functions are transcendental at every
// argument the fast path takes), but the test does not rely on it: the whole interval must lie
// strictly between a midpoint and the neighbouring value of the format on each side.
inline bool RoundToExtReal(const FixedApproximation& a, ExtRealBits* out) {
  const int zeros = CountLeadingZeros(a.mantissa);
  // The bound, scaled with the mantissa, must stay below 2^62: far looser than any kernel needs
  // (their bounds are below 2^56 at the leading zeros their results can have).
  if (zeros > 62 || (a.errorBound >> (62 - zeros)) != 0) return false;
  const UInt128 normalized = a.mantissa << zeros;
  const uint64_t error = a.errorBound << zeros;
  const uint64_t below = Low64(normalized);  // the part below the 64-bit significand
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  // Clear of the values of the format on both sides (which also keeps the interval inside the
  // binade, where the spacing is the same), and clear of the midpoint between them.
  const uint64_t fromMidpoint = below - kHalf;  // modulo 2^64
  const bool belowMidpoint = (fromMidpoint >> 63) != 0;
  const bool clear = (below > error) & (below < ~uint64_t{0} - error) &
                     (NegateIf(fromMidpoint, belowMidpoint) > error);
  if (!clear) return false;
  // Rounded up above the midpoint, without a branch.
  uint64_t significand = High64(normalized) + !belowMidpoint;
  // value = normalized * 2^-(scale + zeros) = significand * 2^(64 - scale - zeros) + below part.
  int biased = 64 - a.scale - zeros + 63 + kExponentBias;
  if (significand == 0) {
    significand = kLeadingBit;
    ++biased;
  }
  if (biased < 1 || biased > kMaxBiasedExponent) return false;
  out->signAndExponent = static_cast<uint16_t>(biased | (a.negative ? kSignBit : 0));
  out->significand = significand;
  return true;
}

// RoundToExtReal without its normalizing shifts, for the usual case of a mantissa whose top bit
// is set and whose top word is not all ones (so that rounding up cannot carry into the next
// binade): the same pattern when it decides. It declines whenever that case does not hold, and
// then the caller tries RoundToExtReal, so that the short series pay for the shifts only when
// their result starts lower.
inline bool RoundWithTopBitSet(const FixedApproximation& a, ExtRealBits* out) {
  const uint64_t high = High64(a.mantissa), below = Low64(a.mantissa), error = a.errorBound;
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  const uint64_t fromMidpoint = below - kHalf;  // modulo 2^64
  const bool belowMidpoint = (fromMidpoint >> 63) != 0;
  const int biased = 127 - a.scale + kExponentBias;
  const bool clear = (high >> 63) & (high != ~uint64_t{0}) & ((error >> 62) == 0) &
                     (below > error) & (below < ~uint64_t{0} - error) &
                     (NegateIf(fromMidpoint, belowMidpoint) > error) & (biased >= 1) &
                     (biased <= kMaxBiasedExponent);
  if (!clear) return false;
  out->signAndExponent = static_cast<uint16_t>(biased | (a.negative ? kSignBit : 0));
  out->significand = high + !belowMidpoint;
  return true;
}

}  // namespace zerocorda::fast
#endif
