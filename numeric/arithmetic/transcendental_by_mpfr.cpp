#include "numeric/arithmetic/transcendental_by_mpfr.h"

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

ExtReal SinByMpfr(ExtReal x) {
  if (BeyondReduction(x)) return ExtReal();
  return CorrectlyRounded(mpfr_sin, x);
}

ExtReal CosByMpfr(ExtReal x) {
  if (BeyondReduction(x)) return ExtReal();
  return CorrectlyRounded(mpfr_cos, x);
}

ExtReal Exp2Minus1ByMpfr(ExtReal f) {
  return CorrectlyRounded(mpfr_exp2m1, f);
}

}  // namespace zerocorda
