#pragma once
// How the software backend reads an operand's bits, and the results it makes by hand. Internal
// to the software backend.
#include <cstdint>
#include <optional>

#include "numeric/arithmetic/ext_real_layout.h"
#include "numeric/arithmetic/soft/soft_ext_real.h"

namespace zerocorda::soft {

enum class Kind { kZero, kFinite, kInfinity, kQuietNaN, kSignalingNaN, kUnsupported };

inline unsigned BiasedExponentOf(SoftExtReal x) {
  return x.SignAndExponent() & kExponentMask;
}
inline bool IsNegative(SoftExtReal x) {
  return (x.SignAndExponent() & kSignBit) != 0;
}

inline Kind KindOf(SoftExtReal x) {
  const unsigned e = BiasedExponentOf(x);
  const uint64_t s = x.Significand();
  if (e == 0) return s == 0 ? Kind::kZero : Kind::kFinite;  // denormal or pseudo-denormal
  if ((s & kLeadingBit) == 0) return Kind::kUnsupported;    // unnormal, pseudo-NaN or -infinity
  if (e != kSpecialExponent) return Kind::kFinite;
  if ((s << 1) == 0) return Kind::kInfinity;
  return (s & kQuietBit) != 0 ? Kind::kQuietNaN : Kind::kSignalingNaN;
}

// A zero or a finite value: what the rounding arithmetic takes.
inline bool IsOrdinary(SoftExtReal x) {
  const unsigned e = BiasedExponentOf(x);
  return e == 0 || (e != kSpecialExponent && (x.Significand() & kLeadingBit) != 0);
}

inline SoftExtReal SignedZero(bool negative) {
  return SoftExtReal::FromBits(negative ? kSignBit : 0, 0);
}
inline SoftExtReal SignedInfinity(bool negative) {
  return SoftExtReal::FromBits((negative ? kSignBit : 0) | kSpecialExponent, kLeadingBit);
}

// Raises an invalid operation; the masked x87 delivers the default NaN.
SoftExtReal InvalidResult();
// Raises division by zero; the result is the infinity of the quotient's sign.
SoftExtReal ZeroDivideResult(bool negative);
// Raises overflow; rounding to nearest gives the infinity of the result's sign.
SoftExtReal OverflowResult(bool negative);

// The result decided by unsupported or NaN operands, if any (for one operand, pass it twice).
std::optional<SoftExtReal> NaNOperandResult(SoftExtReal a, SoftExtReal b);

}  // namespace zerocorda::soft
