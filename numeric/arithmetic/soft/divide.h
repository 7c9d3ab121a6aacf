#pragma once
// Division in software: normal operands inline, every other case in divide.cpp.
#include "numeric/arithmetic/soft/round_and_pack.h"
#include "numeric/arithmetic/soft/wide_significand.h"

namespace zerocorda::soft {

// The slow road of a quotient outside the normal range: the remainder (below the divisor) told
// to RoundAndPack as the part below the quotient.
SoftExtReal RoundQuotientOutsideNormalRange(uint16_t sign, int32_t exponent, uint64_t quotient,
                                            uint64_t remainder, uint64_t divisor);

// The quotient of two nonzero finite values. The dividend's significand is placed so that the
// 64-bit quotient has its leading bit set; the remainder r (below the divisor d) decides the
// rounding: up when 2r > d, or 2r = d with the quotient odd (r against d - r: no sum passes 64
// bits).
[[gnu::always_inline]] inline SoftExtReal QuotientOfFinite(Unpacked a, Unpacked b) {
  const uint16_t sign = a.sign ^ b.sign;
  const uint64_t d = b.significand;
  // a 2^64 / d, in [2^63, 2^64), or a 2^63 / d when a's significand is not below d.
  int32_t exponent = a.exponent - b.exponent + kExponentBias - 1;
  uint64_t high = a.significand, low = 0;
  if (a.significand >= d) {
    high = a.significand >> 1;
    low = a.significand << 63;
    ++exponent;
  }
  uint64_t r;
  const uint64_t q = Quotient(high, low, d, &r);
  if (InNormalRange(exponent)) [[likely]] {
    const uint64_t rest = d - r;
    if (r > rest) return PackNormal(sign, exponent, q + 1);
    if (r == rest) [[unlikely]]
      return PackNormal(sign, exponent, q + (q & 1));
    return PackNormal(sign, exponent, q);
  }
  return RoundQuotientOutsideNormalRange(sign, exponent, q, r, d);
}

// When the operands are not both normal.
SoftExtReal QuotientOfOthers(SoftExtReal a, SoftExtReal b);

[[gnu::always_inline]] inline SoftExtReal Divide(SoftExtReal a, SoftExtReal b) {
  if (BothNormal(a, b)) [[likely]]
    return QuotientOfFinite(UnpackNormal(a), UnpackNormal(b));
  return QuotientOfOthers(a, b);
}

}  // namespace zerocorda::soft
