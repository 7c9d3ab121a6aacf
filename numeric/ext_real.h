#pragma once
// ExtReal: the 80-bit extended real (64-bit significand with explicit leading bit, 15-bit
// exponent biased by 16383, sign bit). Every operation rounds its exact result once, to nearest
// with ties to even, and tests for faults as the floating-point environment says
// (float_environment.h): invalid operation, division by zero and overflow throw EInvalidOp,
// EZeroDivide and EOverflow; underflow gives a denormal or zero silently.
//
// The backend is chosen at build time: the x87 `long double` where it is the 80-bit format,
// software arithmetic with the same format elsewhere (numeric/CMakeLists.txt decides and sets
// ZEROCORDA_SOFT_EXTREAL for everything that links numeric). Nothing outside numeric/ sees which.
#include <cstdint>

#include "numeric/ext_real_format.h"
#include "numeric/float_environment.h"

#if !defined(ZEROCORDA_SOFT_EXTREAL)
#error "ZEROCORDA_SOFT_EXTREAL is set by the numeric target: link it to include numeric/ headers"
#elif ZEROCORDA_SOFT_EXTREAL
#include "numeric/ext_real_soft.h"
#else
#include "numeric/ext_real_x87.h"
#endif

namespace zerocorda {

inline ExtReal operator+(ExtReal a, ExtReal b) {
  return Add(a, b);
}
inline ExtReal operator-(ExtReal a, ExtReal b) {
  return Subtract(a, b);
}
inline ExtReal operator*(ExtReal a, ExtReal b) {
  return Multiply(a, b);
}
inline ExtReal operator/(ExtReal a, ExtReal b) {
  return Divide(a, b);
}
inline ExtReal& operator+=(ExtReal& a, ExtReal b) {
  return a = Add(a, b);
}
inline ExtReal& operator-=(ExtReal& a, ExtReal b) {
  return a = Subtract(a, b);
}
inline ExtReal& operator*=(ExtReal& a, ExtReal b) {
  return a = Multiply(a, b);
}
inline ExtReal& operator/=(ExtReal& a, ExtReal b) {
  return a = Divide(a, b);
}

inline bool operator<(ExtReal a, ExtReal b) {
  return Less(a, b);
}
inline bool operator>(ExtReal a, ExtReal b) {
  return Less(b, a);
}
inline bool operator<=(ExtReal a, ExtReal b) {
  return LessOrEqual(a, b);
}
inline bool operator>=(ExtReal a, ExtReal b) {
  return LessOrEqual(b, a);
}
inline bool operator==(ExtReal a, ExtReal b) {
  return Equal(a, b);
}
inline bool operator!=(ExtReal a, ExtReal b) {
  return !(a == b);
}

// Exact bit-level helpers, the same on every backend.
inline bool SignBit(ExtReal x) {
  return (x.SignAndExponent() & 0x8000) != 0;
}
inline uint16_t BiasedExponent(ExtReal x) {
  return x.SignAndExponent() & 0x7FFF;
}
inline bool IsFinite(ExtReal x) {
  return BiasedExponent(x) != 0x7FFF;
}
inline bool IsZero(ExtReal x) {
  return BiasedExponent(x) == 0 && x.Significand() == 0;
}
inline bool SameBits(ExtReal a, ExtReal b) {
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

// The largest finite value: significand all ones, biased exponent 0x7FFE.
inline ExtReal MaxFinite() {
  return ExtReal::FromBits(kMaxBiasedExponent, ~uint64_t{0});
}

}  // namespace zerocorda
