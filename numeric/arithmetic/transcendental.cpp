#include "numeric/arithmetic/transcendental.h"

#include "numeric/arithmetic/fast/tiny_sin_cos.h"
#include "numeric/arithmetic/fast/transcendental.h"
#include "numeric/arithmetic/transcendental_by_mpfr.h"

namespace zerocorda {

// The fast path declines what it cannot decide, the rules' cases included (|x| >= 2^63, and
// arguments that are no finite value), and the MPFR path applies the rules.

// Below 2^-6 Sin and Cos go from the exponent straight to their results, without the general
// checks and with every value in registers: the most frequent short calls.
ExtReal Sin(ExtReal x) {
  ExtRealBits result;
#if ZEROCORDA_FAST_TRANSCENDENTALS
  const ExtRealBits bits = x.Bits();
  if (fast::IsCanonicalBelowTwoToMinus32(bits)) return ExtReal::FromBits(bits);
  if (fast::IsCanonicalTiny(bits))
    return fast::TryTinySin(bits, &result) ? ExtReal::FromBits(result) : SinByMpfr(x);
#endif
  if (TryFastSin(x.Bits(), &result)) return ExtReal::FromBits(result);
  return SinByMpfr(x);
}

ExtReal Cos(ExtReal x) {
  ExtRealBits result;
#if ZEROCORDA_FAST_TRANSCENDENTALS
  const ExtRealBits bits = x.Bits();
  if (fast::IsCanonicalBelowTwoToMinus32(bits)) return ExtReal::FromInt(1);
  if (fast::IsCanonicalTiny(bits))
    return fast::TryTinyCos(bits, &result) ? ExtReal::FromBits(result) : CosByMpfr(x);
#endif
  if (TryFastCos(x.Bits(), &result)) return ExtReal::FromBits(result);
  return CosByMpfr(x);
}

SinAndCos SinCos(ExtReal x) {
  ExtRealBits sin, cos;
  if (TryFastSinCos(x.Bits(), &sin, &cos)) return {ExtReal::FromBits(sin), ExtReal::FromBits(cos)};
  const ExtReal sinX = Sin(x);
  return {sinX, Cos(x)};
}

ExtReal Exp2Minus1(ExtReal f) {
  ExtRealBits result;
  if (TryFastExp2Minus1(f.Bits(), &result)) return ExtReal::FromBits(result);
  return Exp2Minus1ByMpfr(f);
}

ExtReal PowerOfTwo(ExtReal n) {
  return ScaleByPowerOfTwo(ExtReal::FromInt(1), n);
}

ExtReal Log2E() {
  return ExtReal::FromBits(kNearestLog2E);
}

ExtReal Exp(ExtReal y) {
  ExtRealBits result;
  if (TryFastExp(y.Bits(), &result)) return ExtReal::FromBits(result);
  const ExtReal z = y * Log2E();
  const ExtReal n = RoundToInteger(z);
  const ExtReal f = z - n;
  const ExtReal g = Exp2Minus1(f);
  const ExtReal h = ExtReal::FromInt(1) + g;
  const ExtReal power = PowerOfTwo(n);
  return h * power;
}

}  // namespace zerocorda
