#include "numeric/arithmetic/transcendental.h"

#include "numeric/arithmetic/mpfr_bridge.h"

namespace zerocorda {

namespace {

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// Applies an MPFR function correctly rounded to 64 bits inside the ExtReal range (MPFR retries
// internally until the rounding is certain).
ExtReal CorrectlyRounded(MpfrFunction fn, ExtReal x) {
  if (!IsFinite(x)) {
    detail::RaiseSoftwareFault(kInvalidFlag);
    return ExtReal::FromBits(kDefaultNaN);
  }
  ExtRealMpfrRange range;
  MPFR_DECL_INIT(result, kExtRealPrecision);
  const MpfrOperand arg(x.Bits());
  const int ternary = fn(result, arg.Get(), MPFR_RNDN);
  return ExtReal::FromBits(RoundIntoFormat(result, ternary));
}

bool BeyondReduction(ExtReal x) {
  return IsFinite(x) && BiasedExponent(x) >= kFirstIntegralExponent;
}

}  // namespace

ExtReal Sin(ExtReal x) {
  if (BeyondReduction(x)) return ExtReal();
  return CorrectlyRounded(mpfr_sin, x);
}

ExtReal Cos(ExtReal x) {
  if (BeyondReduction(x)) return ExtReal();
  return CorrectlyRounded(mpfr_cos, x);
}

ExtReal Exp2Minus1(ExtReal f) {
  return CorrectlyRounded(mpfr_exp2m1, f);
}

ExtReal PowerOfTwo(ExtReal n) {
  return ScaleByPowerOfTwo(ExtReal::FromInt(1), n);
}

ExtReal Log2E() {
  return ExtReal::FromBits(0x3FFF, 0xB8AA3B295C17F0BC);
}

ExtReal Exp(ExtReal y) {
  const ExtReal z = y * Log2E();
  const ExtReal n = RoundToInteger(z);
  const ExtReal f = z - n;
  const ExtReal g = Exp2Minus1(f);
  const ExtReal h = ExtReal::FromInt(1) + g;
  const ExtReal power = PowerOfTwo(n);
  return h * power;
}

}  // namespace zerocorda
