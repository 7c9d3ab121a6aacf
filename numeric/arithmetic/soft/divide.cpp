// Division in software: zeros, denormals and special operands, and quotients outside the normal
// range.
#include "numeric/arithmetic/soft/divide.h"

namespace zerocorda::soft {

SoftExtReal RoundQuotientOutsideNormalRange(uint16_t sign, int32_t exponent, uint64_t quotient,
                                            uint64_t remainder, uint64_t divisor) {
  // Where the remainder lies against half the divisor is all the rounding needs of the part
  // below: a quarter, a half or three quarters (2r does not fit 64 bits only when it is beyond
  // the divisor anyway).
  uint64_t below = 0;
  if (remainder != 0) {
    const uint64_t rest = divisor - remainder;
    below = remainder > rest    ? kLeadingBit | (kLeadingBit >> 1)
            : remainder == rest ? kLeadingBit
                                : kLeadingBit >> 1;
  }
  return RoundAndPack(sign, exponent, quotient, below);
}

SoftExtReal QuotientOfOthers(SoftExtReal a, SoftExtReal b) {
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsOrdinary(a) && IsOrdinary(b)) {
    const bool aZero = a.Significand() == 0;
    if (b.Significand() == 0) return aZero ? InvalidResult() : ZeroDivideResult(negative);
    if (aZero) return SignedZero(negative);
    return QuotientOfFinite(Unpack(a), Unpack(b));
  }
  if (const auto r = NaNOperandResult(a, b)) return *r;
  // At least one infinity: an infinite dividend gives an infinity (even over zero, without a
  // fault), a finite one gives zero.
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (ka == kb) return InvalidResult();
  return ka == Kind::kInfinity ? SignedInfinity(negative) : SignedZero(negative);
}

}  // namespace zerocorda::soft
