// Scaling by a power of two in software, as the x87's FSCALE does.
#include "numeric/arithmetic/soft/round_and_pack.h"
#include "numeric/arithmetic/soft/soft_ext_real.h"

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
  // Exact but for the rounding onto the denormal grid, or an overflow: the exponent moves only.
  const Unpacked v = Unpack(x);
  return RoundAndPack(v.sign, v.exponent + static_cast<int32_t>(TruncatedScale(n)), v.significand,
                      0);
}

}  // namespace zerocorda::soft
