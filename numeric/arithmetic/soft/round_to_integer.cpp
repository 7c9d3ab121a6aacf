// Rounding to an integer in software, as the x87's FRNDINT does when rounding to nearest.
#include "numeric/arithmetic/soft/round_to_format.h"

namespace zerocorda::soft {

SoftExtReal RoundToInteger(SoftExtReal a) {
  const Kind kind = KindOf(a);
  if (kind == Kind::kZero || kind == Kind::kInfinity) return a;
  if (kind != Kind::kFinite) return *NaNOperandResult(a, a);
  // From 2^63 on every value is an integer already.
  if (BiasedExponentOf(a) >= kFirstIntegralExponent) return a;
  const MpfrOperand x = OperandOf(a);
  MPFR_DECL_INIT(result, kExtRealPrecision);
  mpfr_rint(result, x.Get(), MPFR_RNDN);  // ties to even; exact at 64 bits below 2^63
  if (mpfr_zero_p(result)) return SignedZero(IsNegative(a));
  return FromMpfr(result);
}

}  // namespace zerocorda::soft
