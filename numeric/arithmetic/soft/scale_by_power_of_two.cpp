// Scaling by a power of two in software, as the x87's FSCALE does.
#include "numeric/arithmetic/soft/round_to_format.h"

namespace zerocorda::soft {

namespace {

// Beyond this every finite value overflows or gives zero (the format spans fewer than 2^16
// binades), so larger scales are clamped to it.
constexpr long kBinaryScaleClamp = long{1} << 20;

// n (zero or finite) truncated toward zero, clamped to +-kBinaryScaleClamp.
long TruncatedScale(SoftExtReal n) {
  const unsigned e = BiasedExponentOf(n);
  if (e < kExponentBias) return 0;  // |n| < 1, denormals and pseudo-denormals included
  const unsigned integerBits = e - kExponentBias + 1;
  const long magnitude = integerBits > 21
                             ? kBinaryScaleClamp
                             : static_cast<long>(n.Significand() >> (64 - integerBits));
  const long clamped = magnitude < kBinaryScaleClamp ? magnitude : kBinaryScaleClamp;
  return IsNegative(n) ? -clamped : clamped;
}

}  // namespace

SoftExtReal ScaleByPowerOfTwo(SoftExtReal x, SoftExtReal n) {
  if (const auto r = NaNOperandResult(x, n)) return *r;
  const Kind kx = KindOf(x);
  if (KindOf(n) == Kind::kInfinity) {
    // Scaling by +infinity makes every non-zero value infinite, by -infinity every finite value
    // zero; zero times 2^+infinity and infinity times 2^-infinity are invalid.
    if (!IsNegative(n)) {
      if (kx == Kind::kZero) return InvalidResult();
      return SignedInfinity(IsNegative(x));
    }
    if (kx == Kind::kInfinity) return InvalidResult();
    return SignedZero(IsNegative(x));
  }
  if (kx == Kind::kZero || kx == Kind::kInfinity) return x;
  const long scale = TruncatedScale(n);
  const MpfrOperand v = OperandOf(x);
  return RoundToFormat([&](mpfr_ptr r) { return mpfr_mul_2si(r, v.Get(), scale, MPFR_RNDN); });
}

}  // namespace zerocorda::soft
