// The sign and quadrant logic of sine and cosine around the reduction and the kernel.
#include "numeric/arithmetic/fast/availability.h"
#include "numeric/arithmetic/fast/transcendental.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
#include "numeric/arithmetic/fast/grid_sin_cos.h"
#include "numeric/arithmetic/fast/tiny_sin_cos.h"
#include "numeric/arithmetic/fast/trig_kernel.h"

namespace zerocorda {

namespace {

using fast::BiasedExponentOf;
using fast::CosApproximation;
using fast::FixedApproximation;
using fast::IsNegative;
using fast::ReducedArgument;

constexpr ExtRealBits kOne = {kExponentBias, kLeadingBit};

// Below 2^-32 the results are fixed: for 0 < |x| < 2^-32, x - sin x lies in (0, |x|^3/6) with
// |x|^3/6 < |x| 2^-66.5, less than half the spacing below |x| (at least |x| 2^-65), so sin x
// rounds to x; and 1 - cos x lies in (0, x^2/2) with x^2/2 < 2^-65, half the spacing below 1, so
// cos x rounds to 1. Zeros and denormals included (sin(-0) = -0).
bool IsBelowTwoToMinus32(ExtRealBits x) {
  return BiasedExponentOf(x) < kExponentBias - 32;
}

// 2^-32 <= |x| < 2^-6: the short series, without a reduction.
bool IsTiny(ExtRealBits x) {
  return BiasedExponentOf(x) < kExponentBias + fast::kTinyHighestExponent + 1;
}

// 2^-6 <= |x| < 1 (after IsTiny): the grid's short series first, without a reduction.
bool IsBelowOne(ExtRealBits x) {
  return BiasedExponentOf(x) < kExponentBias + fast::kGridHighestExponent + 1;
}

[[gnu::always_inline]] inline fast::GridSinCos NearGrid(ExtRealBits x) {
  return fast::SinCosNearGrid(x.significand, BiasedExponentOf(x) - kExponentBias);
}

bool IsReducible(ExtRealBits x) {
  return fast::IsCanonicalFinite(x) && BiasedExponentOf(x) < kFirstIntegralExponent;
}

bool Reduce(ExtRealBits x, ReducedArgument* r) {
  return fast::ReduceTrigArgument(x.significand, BiasedExponentOf(x), r);
}

// |x| = n pi/2 + r, q = n mod 4:
//   sin|x| = sin r, cos r, -sin r, -cos r    and    cos|x| = cos r, -sin r, -cos r, sin r.
// sin x takes the sign of x, cos x does not.
bool SinNeedsCos(const ReducedArgument& r) {
  return (r.quadrant & 1) != 0;
}
bool SinIsNegative(ExtRealBits x, const ReducedArgument& r) {
  const bool fromR = !SinNeedsCos(r) && r.negative;
  return IsNegative(x) != ((r.quadrant >= 2) != fromR);
}
bool CosIsNegative(const ReducedArgument& r) {
  const bool fromR = SinNeedsCos(r) && r.negative;
  return (r.quadrant == 1 || r.quadrant == 2) != fromR;
}

bool Finish(FixedApproximation a, bool negative, ExtRealBits* out) {
  a.negative = negative;
  return fast::RoundToExtReal(a, out);
}

bool Finish(const CosApproximation& c, bool negative, ExtRealBits* out) {
  if (c.roundsToOne) {
    *out = kOne;
    if (negative) out->signAndExponent |= kSignBit;
    return true;
  }
  return Finish(c.approx, negative, out);
}

}  // namespace

bool TryFastSin(ExtRealBits x, ExtRealBits* out) {
  if (!IsReducible(x)) return false;
  if (IsBelowTwoToMinus32(x)) {
    *out = x;
    return true;
  }
  if (IsTiny(x)) return fast::TryTinySin(x, out);
  if (IsBelowOne(x) && Finish(NearGrid(x).sin, IsNegative(x), out)) return true;
  ReducedArgument r;
  if (!Reduce(x, &r)) return false;
  const bool negative = SinIsNegative(x, r);
  return SinNeedsCos(r) ? Finish(fast::CosOfReduced(r), negative, out)
                        : Finish(fast::SinOfReduced(r), negative, out);
}

bool TryFastCos(ExtRealBits x, ExtRealBits* out) {
  if (!IsReducible(x)) return false;
  if (IsBelowTwoToMinus32(x)) {
    *out = kOne;
    return true;
  }
  if (IsTiny(x)) return fast::TryTinyCos(x, out);
  if (IsBelowOne(x) && Finish(NearGrid(x).cos, false, out)) return true;
  ReducedArgument r;
  if (!Reduce(x, &r)) return false;
  const bool negative = CosIsNegative(r);
  return SinNeedsCos(r) ? Finish(fast::SinOfReduced(r), negative, out)
                        : Finish(fast::CosOfReduced(r), negative, out);
}

bool TryFastSinCos(ExtRealBits x, ExtRealBits* sin, ExtRealBits* cos) {
  if (!IsReducible(x)) return false;
  if (IsBelowTwoToMinus32(x)) {
    *sin = x;
    *cos = kOne;
    return true;
  }
  if (IsTiny(x)) return fast::TryTinySinCos(x, sin, cos);
  if (IsBelowOne(x)) {
    const fast::GridSinCos both = NearGrid(x);
    if (Finish(both.sin, IsNegative(x), sin) && Finish(both.cos, false, cos)) return true;
  }
  ReducedArgument r;
  if (!Reduce(x, &r)) return false;
  FixedApproximation sinR;
  CosApproximation cosR;
  fast::SinCosOfReduced(r, &sinR, &cosR);
  const bool sinNegative = SinIsNegative(x, r), cosNegative = CosIsNegative(r);
  if (SinNeedsCos(r)) return Finish(cosR, sinNegative, sin) && Finish(sinR, cosNegative, cos);
  return Finish(sinR, sinNegative, sin) && Finish(cosR, cosNegative, cos);
}

}  // namespace zerocorda

#else

namespace zerocorda {

bool TryFastSin(ExtRealBits, ExtRealBits*) {
  return false;
}
bool TryFastCos(ExtRealBits, ExtRealBits*) {
  return false;
}
bool TryFastSinCos(ExtRealBits, ExtRealBits*, ExtRealBits*) {
  return false;
}

}  // namespace zerocorda

#endif
