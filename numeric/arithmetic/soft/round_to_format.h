#pragma once
// The software backend's rounding, done by MPFR: an exact result rounded to 64 bits with an
// unbounded exponent is the ExtReal result whenever it lies in the normal range; below it the
// operation runs again inside the 80-bit exponent range and is rounded onto the denormal grid by
// mpfr_subnormalize; above it the operation overflows. Internal to the software backend.
//
// The MPFR exponent range current at the call must include the 80-bit format's (MPFR's default
// range and the format's own range do).
#include "numeric/arithmetic/mpfr_bridge.h"
#include "numeric/arithmetic/soft/operands.h"

namespace zerocorda::soft {

// A zero or finite operand as MPFR reads it, without allocating.
inline MpfrOperand OperandOf(SoftExtReal x) {
  return MpfrOperand(x.Bits());
}

// An MPFR result of precision 64 that the format holds exactly.
inline SoftExtReal FromMpfr(mpfr_srcptr value) {
  return SoftExtReal::FromBits(PackExact(value));
}

// `operation(result)` stores the exact result of the operation on finite operands, rounded to
// nearest, into `result` (precision 64) and returns MPFR's ternary value. Raises overflow when
// the rounded result is beyond the largest finite value.
template <class Operation>
SoftExtReal RoundToFormat(Operation operation) {
  MPFR_DECL_INIT(result, kExtRealPrecision);
  const int ternary = operation(result);
  if (mpfr_regular_p(result)) {
    const mpfr_exp_t e = mpfr_get_exp(result);
    if (e >= kExtRealMpfrMinNormal && e <= kExtRealMpfrEmax) [[likely]]
      return FromMpfr(result);
    if (e > kExtRealMpfrEmax) return OverflowResult(mpfr_signbit(result) != 0);
  } else if (mpfr_zero_p(result) && ternary == 0) {
    return SignedZero(mpfr_signbit(result) != 0);
  }
  // Below the normal range, or beyond the current exponent range: again, on the format's
  // range and denormal grid.
  ExtRealMpfrRange range;
  const SoftExtReal r = SoftExtReal::FromBits(RoundIntoFormat(result, operation(result)));
  if (KindOf(r) == Kind::kInfinity) return OverflowResult(IsNegative(r));
  return r;
}

}  // namespace zerocorda::soft
