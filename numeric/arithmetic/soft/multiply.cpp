// Multiplication in software.
#include "numeric/arithmetic/soft/round_to_format.h"

namespace zerocorda::soft {

SoftExtReal Multiply(SoftExtReal a, SoftExtReal b) {
  if (IsOrdinary(a) && IsOrdinary(b)) [[likely]] {
    const MpfrOperand x = OperandOf(a), y = OperandOf(b);
    return RoundToFormat([&](mpfr_ptr r) { return mpfr_mul(r, x.Get(), y.Get(), MPFR_RNDN); });
  }
  if (const auto r = NaNOperandResult(a, b)) return *r;
  // An infinity times anything but zero is an infinity.
  if (KindOf(a) == Kind::kZero || KindOf(b) == Kind::kZero) return InvalidResult();
  return SignedInfinity(IsNegative(a) != IsNegative(b));
}

}  // namespace zerocorda::soft
