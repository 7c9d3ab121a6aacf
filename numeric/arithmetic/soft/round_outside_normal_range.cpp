// The slow roads of the one rounding: past the largest significand, below the normal range (onto
// the denormal grid, as the x87 does with underflow masked: once, at the final position) and
// above it.
#include "numeric/arithmetic/soft/round_and_pack.h"

namespace zerocorda::soft {

namespace {

// A denormal of biased exponent 0 weighs as exponent 1, so the significand moves right by
// 1 - exponent.
SoftExtReal RoundDenormal(uint16_t sign, int32_t exponent, uint64_t significand, uint64_t below) {
  const uint32_t shift = static_cast<uint32_t>(1 - exponent);
  if (shift < 64) {
    below = (significand << (64 - shift)) | (below != 0);
    significand >>= shift;
  } else {
    // The leading bit is the half (shift 64) or below it; either way a nonzero rest.
    below = shift == 64 ? significand | (below != 0) : 1;
    significand = 0;
  }
  if (RoundsUp(significand, below)) ++significand;
  // Rounding up to 2^63 reaches the smallest normal value, whose biased exponent is 1.
  return SoftExtReal::FromBits(static_cast<uint16_t>(sign | (significand >> 63)), significand);
}

}  // namespace

SoftExtReal RoundedUpToNextBinade(uint16_t sign, int32_t exponent) {
  if (exponent + 1 > kMaxBiasedExponent) return OverflowResult(sign != 0);
  return SoftExtReal::FromBits(static_cast<uint16_t>(sign | (exponent + 1)), kLeadingBit);
}

SoftExtReal RoundOutsideNormalRange(uint16_t sign, int32_t exponent, uint64_t significand,
                                    uint64_t below) {
  if (exponent > kMaxBiasedExponent) return OverflowResult(sign != 0);
  return RoundDenormal(sign, exponent, significand, below);
}

}  // namespace zerocorda::soft
