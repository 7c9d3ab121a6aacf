// Division in software.
#include "numeric/arithmetic/soft/round_to_format.h"

namespace zerocorda::soft {

SoftExtReal Divide(SoftExtReal a, SoftExtReal b) {
  const bool negative = IsNegative(a) != IsNegative(b);
  if (IsOrdinary(a) && IsOrdinary(b)) [[likely]] {
    if (KindOf(b) == Kind::kZero)
      return KindOf(a) == Kind::kZero ? InvalidResult() : ZeroDivideResult(negative);
    const MpfrOperand x = OperandOf(a), y = OperandOf(b);
    return RoundToFormat([&](mpfr_ptr r) { return mpfr_div(r, x.Get(), y.Get(), MPFR_RNDN); });
  }
  if (const auto r = NaNOperandResult(a, b)) return *r;
  // At least one infinity: an infinite dividend gives an infinity (even over zero, without a
  // fault), a finite one gives zero.
  const bool aInfinite = KindOf(a) == Kind::kInfinity;
  if (aInfinite && KindOf(b) == Kind::kInfinity) return InvalidResult();
  return aInfinite ? SignedInfinity(negative) : SignedZero(negative);
}

}  // namespace zerocorda::soft
