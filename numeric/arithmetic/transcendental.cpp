#include "numeric/arithmetic/transcendental.h"

#include "numeric/arithmetic/fast/grid_sin_cos.h"
#include "numeric/arithmetic/fast/tiny_sin_cos.h"
#include "numeric/arithmetic/fast/transcendental.h"
#include "numeric/arithmetic/transcendental_by_mpfr.h"

namespace zerocorda {

// The fast path declines what it cannot decide, the rules' cases included (|x| >= 2^63, and
// arguments that are no finite value), and the MPFR path applies the rules.

namespace {

// Below 2^-6 Sin and Cos go from the exponent straight to their results, without the general
// checks and with every value in registers: the most frequent short calls. From 2^-32 on the work
// is done apart from Sin and Cos, so that their calls below 2^-32 save no registers.
// The short series first where they apply (TryFastSin and TryFastCos would reach them after the
// general checks).
bool TryTinyOrFastSin(ExtRealBits x, ExtRealBits* out) {
#if ZEROCORDA_FAST_TRANSCENDENTALS
  if (fast::IsCanonicalTiny(x)) return fast::TryTinySin(x, out);
  if (fast::IsCanonicalNearGrid(x) && fast::TryGridSin(x, out)) return true;
#endif
  return TryFastSin(x, out);
}

bool TryTinyOrFastCos(ExtRealBits x, ExtRealBits* out) {
#if ZEROCORDA_FAST_TRANSCENDENTALS
  if (fast::IsCanonicalTiny(x)) return fast::TryTinyCos(x, out);
  if (fast::IsCanonicalNearGrid(x) && fast::TryGridCos(x, out)) return true;
#endif
  return TryFastCos(x, out);
}

bool TryTinyOrFastSinCos(ExtRealBits x, ExtRealBits* sin, ExtRealBits* cos) {
#if ZEROCORDA_FAST_TRANSCENDENTALS
  if (fast::IsCanonicalTiny(x)) return fast::TryTinySinCos(x, sin, cos);
  if (fast::IsCanonicalNearGrid(x) && fast::TryGridSinCos(x, sin, cos)) return true;
#endif
  return TryFastSinCos(x, sin, cos);
}

[[gnu::noinline]] ExtReal SinFromTwoToMinus32(ExtRealBits x) {
  ExtRealBits result;
  if (TryTinyOrFastSin(x, &result)) return ExtReal::FromBits(result);
  return SinByMpfr(ExtReal::FromBits(x));
}

[[gnu::noinline]] ExtReal CosFromTwoToMinus32(ExtRealBits x) {
  ExtRealBits result;
  if (TryTinyOrFastCos(x, &result)) return ExtReal::FromBits(result);
  return CosByMpfr(ExtReal::FromBits(x));
}

}  // namespace

ExtReal Sin(ExtReal x) {
  const ExtRealBits bits = x.Bits();
#if ZEROCORDA_FAST_TRANSCENDENTALS
  if (fast::IsCanonicalBelowTwoToMinus32(bits)) return ExtReal::FromBits(bits);
#endif
  return SinFromTwoToMinus32(bits);
}

ExtReal Cos(ExtReal x) {
  const ExtRealBits bits = x.Bits();
#if ZEROCORDA_FAST_TRANSCENDENTALS
  // From the pattern: GCC copies a loaded constant through an 80-bit store, which costs more.
  if (fast::IsCanonicalBelowTwoToMinus32(bits))
    return ExtReal::FromBits(kExponentBias, kLeadingBit);
#endif
  return CosFromTwoToMinus32(bits);
}

SinAndCos SinCos(ExtReal x) {
  ExtRealBits sin, cos;
  if (TryTinyOrFastSinCos(x.Bits(), &sin, &cos))
    return {ExtReal::FromBits(sin), ExtReal::FromBits(cos)};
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
