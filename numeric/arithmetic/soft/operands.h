#pragma once
// How the software backend reads an operand's bits, and the results it makes by hand. Internal
// to the software backend.
#include <cstdint>
#include <optional>

#include "numeric/arithmetic/ext_real_layout.h"
#include "numeric/arithmetic/soft/soft_value.h"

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

// A normal value: biased exponent 1 to 0x7FFE with the leading bit set.
inline bool IsNormal(SoftExtReal x) {
  return static_cast<unsigned>(BiasedExponentOf(x) - 1) < kMaxBiasedExponent &&
         (x.Significand() & kLeadingBit) != 0;
}

// Both operands normal: the common case every operation takes first (the leading bits tested
// together).
inline bool BothNormal(SoftExtReal a, SoftExtReal b) {
  return static_cast<unsigned>(BiasedExponentOf(a) - 1) < kMaxBiasedExponent &&
         static_cast<unsigned>(BiasedExponentOf(b) - 1) < kMaxBiasedExponent &&
         ((a.Significand() & b.Significand()) & kLeadingBit) != 0;
}

// kSignBit when x is negative, else 0.
inline uint16_t SignOf(SoftExtReal x) {
  return x.SignAndExponent() & kSignBit;
}

// A nonzero finite value with its significand shifted until the leading bit is set and the
// exponent lowered to match: for denormals below 1, for normal values as stored.
struct Unpacked {
  uint16_t sign;     // kSignBit or 0
  int32_t exponent;  // biased; of the significand's leading bit
  uint64_t significand;
};

// x must be finite and nonzero (a normal, denormal or pseudo-denormal value).
inline Unpacked Unpack(SoftExtReal x) {
  // Denormals and pseudo-denormals weigh as biased exponent 1.
  const unsigned e = BiasedExponentOf(x);
  const int32_t weight = e == 0 ? 1 : static_cast<int32_t>(e);
  const int shift = __builtin_clzll(x.Significand());
  return {SignOf(x), weight - shift, x.Significand() << shift};
}

inline bool IsZeroValue(SoftExtReal x) {
  return BiasedExponentOf(x) == 0 && x.Significand() == 0;
}

// |a| below |b|: by exponent, then by significand (a borrow instead of a second branch).
inline bool MagnitudeBelow(Unpacked a, Unpacked b) {
  return a.exponent - b.exponent - static_cast<int32_t>(a.significand < b.significand) < 0;
}

// Unpack for a normal value (IsNormal(x) already tested): nothing to shift. The exponent's range
// is told to the compiler, which then drops range tests of results that cannot leave it.
inline Unpacked UnpackNormal(SoftExtReal x) {
  const int32_t exponent = static_cast<int32_t>(BiasedExponentOf(x));
  if (exponent < 1 || exponent > kMaxBiasedExponent) __builtin_unreachable();
  return {SignOf(x), exponent, x.Significand()};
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
