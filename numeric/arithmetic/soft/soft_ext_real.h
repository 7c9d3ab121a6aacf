#pragma once
// SoftExtReal: the 80-bit extended real computed in software, bit for bit as the x87 computes it
// with 64-bit precision, rounding to nearest (ties to even) and every exception masked.
//
// Faults are raised through detail::RaiseSoftwareFault: thrown at once when testing each
// operation, recorded in the software flags when deferred. The result then is what the masked
// x87 delivers: the default NaN (sign set, significand 0xC000000000000000) for an invalid
// operation, an infinity of the right sign for division by zero and overflow, so that later
// deferred operations go on as on the x87.
//
// Operands the x87 does not support (an exponent other than 0 with the leading bit clear:
// unnormals, pseudo-infinities and pseudo-NaNs) are invalid operations giving the default NaN.
// Pseudo-denormals (exponent 0 with the leading bit set) are accepted and read as the x87 reads
// them, with the weight of exponent 1. A NaN operand gives a NaN: the one with the larger
// significand, the positive one of two that differ only in sign, made quiet; a signaling NaN
// is an invalid operation, a quiet one is not (but any NaN in a comparison is).
#include <cstdint>

#include "numeric/arithmetic/ext_real_layout.h"
#include "numeric/arithmetic/ordering.h"

namespace zerocorda {

class SoftExtReal {
 public:
  constexpr SoftExtReal() = default;  // +0

  static constexpr SoftExtReal FromBits(uint16_t signAndExponent, uint64_t significand) {
    SoftExtReal r;
    r.significand_ = significand;
    r.signAndExponent_ = signAndExponent;
    return r;
  }
  static constexpr SoftExtReal FromBits(ExtRealBits bits) {
    return FromBits(bits.signAndExponent, bits.significand);
  }
  // Exact for every int64_t and uint64_t.
  static SoftExtReal FromInt(int64_t n);
  static SoftExtReal FromUnsigned(uint64_t n);

  constexpr uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr uint64_t Significand() const { return significand_; }
  constexpr ExtRealBits Bits() const { return {signAndExponent_, significand_}; }

 private:
  uint64_t significand_ = 0;
  uint16_t signAndExponent_ = 0;
};

namespace soft {

SoftExtReal Add(SoftExtReal a, SoftExtReal b);
SoftExtReal Subtract(SoftExtReal a, SoftExtReal b);
SoftExtReal Multiply(SoftExtReal a, SoftExtReal b);
SoftExtReal Divide(SoftExtReal a, SoftExtReal b);

// Sign changes only: exact for every pattern, never a fault.
constexpr SoftExtReal Negate(SoftExtReal a) {
  return SoftExtReal::FromBits(a.SignAndExponent() ^ kSignBit, a.Significand());
}
constexpr SoftExtReal Abs(SoftExtReal a) {
  return SoftExtReal::FromBits(a.SignAndExponent() & kExponentMask, a.Significand());
}

// Exact; +0 equals -0. A NaN or unsupported operand is an invalid operation and gives
// kUnordered.
Ordering Compare(SoftExtReal a, SoftExtReal b);

// Rounds to an integer, to nearest with ties to even; the sign of a zero result is that of a.
SoftExtReal RoundToInteger(SoftExtReal a);

// x times 2^n, n truncated toward zero to an integer, rounded once as the x87's FSCALE does.
SoftExtReal ScaleByPowerOfTwo(SoftExtReal x, SoftExtReal n);

}  // namespace soft

}  // namespace zerocorda
