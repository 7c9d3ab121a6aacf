#pragma once
// ExtReal on the software backend (soft/). Included by ext_real.h only.
#include <array>

#include "numeric/arithmetic/soft/soft_ext_real.h"

namespace zerocorda {

// The four arithmetic operations are inlined wherever they are used: a call costs as much as
// their common case.
class ExtReal {
 public:
  constexpr ExtReal() = default;  // +0

  // Exact: the value whose bits are `signAndExponent` (sign in bit 15, biased exponent in bits
  // 0-14) and `significand` (explicit leading bit in bit 63).
  static ExtReal FromBits(uint16_t signAndExponent, uint64_t significand) {
    return FromSoft(SoftExtReal::FromBits(signAndExponent, significand));
  }
  static ExtReal FromBits(ExtRealBits bits) { return FromSoft(SoftExtReal::FromBits(bits)); }
  // Exact for every int64_t and uint64_t (the significand has 64 bits).
  static ExtReal FromInt(int64_t n) { return FromSoft(SoftExtReal::FromInt(n)); }
  static ExtReal FromUnsigned(uint64_t n) { return FromSoft(SoftExtReal::FromUnsigned(n)); }

  uint16_t SignAndExponent() const { return v_.SignAndExponent(); }
  uint64_t Significand() const { return v_.Significand(); }
  ExtRealBits Bits() const { return v_.Bits(); }

  // Backend-internal access for numeric/arithmetic/ code.
  static ExtReal FromSoft(SoftExtReal v) {
    ExtReal r;
    r.v_ = v;
    return r;
  }
  SoftExtReal Soft() const { return v_; }

 private:
  SoftExtReal v_;
};

[[gnu::always_inline]] inline ExtReal Add(ExtReal a, ExtReal b) {
  return ExtReal::FromSoft(soft::Add(a.Soft(), b.Soft()));
}
[[gnu::always_inline]] inline ExtReal Subtract(ExtReal a, ExtReal b) {
  return ExtReal::FromSoft(soft::Subtract(a.Soft(), b.Soft()));
}
[[gnu::always_inline]] inline ExtReal Multiply(ExtReal a, ExtReal b) {
  return ExtReal::FromSoft(soft::Multiply(a.Soft(), b.Soft()));
}
[[gnu::always_inline]] inline ExtReal Divide(ExtReal a, ExtReal b) {
  return ExtReal::FromSoft(soft::Divide(a.Soft(), b.Soft()));
}
// r + c p: the product rounded, then the sum; two operations, never fused. A zero coefficient's
// term costs only a test where it leaves r as it is.
[[gnu::always_inline]] inline ExtReal AddProduct(ExtReal r, ExtReal c, ExtReal p) {
  return ExtReal::FromSoft(soft::AddProduct(r.Soft(), c.Soft(), p.Soft()));
}
// c[0] + c[1] x + ... + c[5] x^5: the powers by successive products from 1 times x, the terms
// r + c[i] x^i by AddProduct from c[1] upward.
[[gnu::always_inline]] inline ExtReal PolynomialValue(const std::array<ExtReal, 6>& c, ExtReal x) {
  return ExtReal::FromSoft(
      soft::PolynomialValue([&c](int i) { return c[static_cast<size_t>(i)].Soft(); }, x.Soft()));
}
inline ExtReal operator-(ExtReal a) {
  return ExtReal::FromSoft(soft::Negate(a.Soft()));
}
inline ExtReal Abs(ExtReal a) {
  return ExtReal::FromSoft(soft::Abs(a.Soft()));
}

// Every software operation records its fault before it returns, so a checkpoint only has to read
// the flags.
inline void FaultCheckpoint(ExtReal) {
  if (detail::currentFaultMode == FaultMode::kDeferred &&
      (detail::softwareFaultFlags & kFaultFlags) != 0) [[unlikely]]
    throw detail::DeferredFaultSignal{};
}
inline void FaultCheckpoint(ExtReal a, ExtReal) {
  FaultCheckpoint(a);
}

// The fault flags (a subset of kFaultFlags) raised so far; with software arithmetic every
// operation has run by the time its result exists.
inline unsigned FaultFlagsOnceComputed(ExtReal) {
  return detail::softwareFaultFlags & kFaultFlags;
}

// Exact comparisons; like the x87 ones they are no checkpoint. Comparisons never meet a NaN:
// every operation that would make one faults; given one all the same, the comparison itself
// raises the invalid operation, on both backends.
inline Ordering Compare(ExtReal a, ExtReal b) {
  return soft::Compare(a.Soft(), b.Soft());
}
inline bool Less(ExtReal a, ExtReal b) {
  return Compare(a, b) == Ordering::kLess;
}
inline bool LessOrEqual(ExtReal a, ExtReal b) {
  const Ordering o = Compare(a, b);
  return o == Ordering::kLess || o == Ordering::kEqual;
}
inline bool Equal(ExtReal a, ExtReal b) {
  return Compare(a, b) == Ordering::kEqual;
}

// Rounds to an integer, to nearest with ties to even.
inline ExtReal RoundToInteger(ExtReal a) {
  return ExtReal::FromSoft(soft::RoundToInteger(a.Soft()));
}

// x times 2^n, rounded once; n must be an integer value. Overflow faults; underflow gives a
// denormal or zero.
inline ExtReal ScaleByPowerOfTwo(ExtReal x, ExtReal n) {
  return ExtReal::FromSoft(soft::ScaleByPowerOfTwo(x.Soft(), n.Soft()));
}
inline ExtReal ScaleByPowerOfTwo(ExtReal x, int n) {
  return ScaleByPowerOfTwo(x, ExtReal::FromInt(n));
}

}  // namespace zerocorda
