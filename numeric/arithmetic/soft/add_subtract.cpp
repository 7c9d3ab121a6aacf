// Addition and subtraction in software.
#include "numeric/arithmetic/soft/round_to_format.h"

namespace zerocorda::soft {

namespace {

// a + b where at least one operand is an infinity and none is a NaN or unsupported (those are
// resolved first on the operands as given, so a NaN keeps its sign in a subtraction).
SoftExtReal SpecialSum(SoftExtReal a, SoftExtReal b) {
  const bool aInfinite = KindOf(a) == Kind::kInfinity;
  const bool bInfinite = KindOf(b) == Kind::kInfinity;
  if (aInfinite && bInfinite && IsNegative(a) != IsNegative(b)) return InvalidResult();
  return aInfinite ? a : b;
}

template <int (*Operation)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)>
SoftExtReal Rounded(SoftExtReal a, SoftExtReal b) {
  const MpfrOperand x = OperandOf(a), y = OperandOf(b);
  return RoundToFormat([&](mpfr_ptr r) { return Operation(r, x.Get(), y.Get(), MPFR_RNDN); });
}

}  // namespace

SoftExtReal Add(SoftExtReal a, SoftExtReal b) {
  if (IsOrdinary(a) && IsOrdinary(b)) [[likely]]
    return Rounded<mpfr_add>(a, b);
  if (const auto r = NaNOperandResult(a, b)) return *r;
  return SpecialSum(a, b);
}

SoftExtReal Subtract(SoftExtReal a, SoftExtReal b) {
  if (IsOrdinary(a) && IsOrdinary(b)) [[likely]]
    return Rounded<mpfr_sub>(a, b);
  if (const auto r = NaNOperandResult(a, b)) return *r;
  return SpecialSum(a, Negate(b));
}

}  // namespace zerocorda::soft
