#pragma once
// The one rounding of the software backend, which every operation ends in: an exact result given
// as a 64-bit significand, the 64 bits below it and an exponent without bounds, rounded once to
// nearest (ties to even) onto the format: in the normal range to 64 bits, below it onto the
// denormal grid (as the x87 does with underflow masked: once, at the final position), above it
// an overflow. Internal to the software backend.
#include <cstdint>

#include "numeric/arithmetic/soft/operands.h"

namespace zerocorda::soft {

// Whether the part below the last kept bit rounds the kept part up. `below` is that part scaled
// by 2^64 (kLeadingBit is exactly one half), with any nonzero bits further below ORed into its
// lowest bit.
inline bool RoundsUp(uint64_t kept, uint64_t below) {
  return below > kLeadingBit || (below == kLeadingBit && (kept & 1) != 0);
}

// kept rounded by `below` as RoundsUp says, wrapping to 0 past 2^64. Branches, not a carry
// trick: inside a calculation the comparisons are predicted and take nothing from the chain of
// dependent operations, where a computed increment adds its latency to every result. The exact
// tie, rare, is tested last.
[[gnu::always_inline]] inline uint64_t RoundedSignificand(uint64_t kept, uint64_t below) {
  if (below > kLeadingBit) return kept + 1;
  if (below == kLeadingBit) [[unlikely]]
    return kept + (kept & 1);
  return kept;
}

// A biased exponent of the normal range, 1 to kMaxBiasedExponent.
inline bool InNormalRange(int32_t exponent) {
  return static_cast<uint32_t>(exponent - 1) < kMaxBiasedExponent;
}

// The slow roads of RoundAndPack, out of line: a significand that rounds up to 2^64, and a
// result outside the normal range (onto the denormal grid below it, an overflow above it).
SoftExtReal RoundedUpToNextBinade(uint16_t sign, int32_t exponent);
SoftExtReal RoundOutsideNormalRange(uint16_t sign, int32_t exponent, uint64_t significand,
                                    uint64_t below);

// The normal-range result `rounded` 2^exponent with `sign` (kSignBit or 0), where `rounded` is
// the significand after rounding: 0 when rounding passed 2^64. exponent must be in the normal
// range.
[[gnu::always_inline]] inline SoftExtReal PackNormal(uint16_t sign, int32_t exponent,
                                                     uint64_t rounded) {
  if (rounded == 0) [[unlikely]]
    return RoundedUpToNextBinade(sign, exponent);
  const SoftExtReal r = SoftExtReal::FromBits(static_cast<uint16_t>(sign | exponent), rounded);
  // Told to the compiler, which then skips the next operation's test of this operand where the
  // result comes this way (exponent in range by the callers' test, leading bit set as every
  // caller's significand has it, and a carry out of it went the other way).
  if (!IsNormal(r)) __builtin_unreachable();
  return r;
}

// The value (-1)^sign (significand + below / 2^64) 2^(exponent - 16383 - 63), rounded, where
// sign is kSignBit or 0. significand must have its leading bit set; exponent is the biased
// exponent of that bit, of any size (results of operations on denormals go below 1, overflows
// above 0x7FFE).
[[gnu::always_inline]] inline SoftExtReal RoundAndPack(uint16_t sign, int32_t exponent,
                                                       uint64_t significand, uint64_t below) {
  if (InNormalRange(exponent)) [[likely]]
    return PackNormal(sign, exponent, RoundedSignificand(significand, below));
  return RoundOutsideNormalRange(sign, exponent, significand, below);
}

}  // namespace zerocorda::soft
