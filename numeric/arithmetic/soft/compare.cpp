// Comparisons in software of operands that are not both normal.
#include "numeric/arithmetic/soft/compare.h"

#include "numeric/arithmetic/float_environment.h"

namespace zerocorda::soft {

namespace {

// Orders magnitudes by (exponent, significand); a pseudo-denormal weighs as exponent 1.
struct Magnitude {
  unsigned exponent;
  uint64_t significand;
  auto operator<=>(const Magnitude&) const = default;
};
Magnitude MagnitudeOf(SoftExtReal x) {
  const unsigned e = BiasedExponentOf(x);
  const bool pseudoDenormal = e == 0 && (x.Significand() & kLeadingBit) != 0;
  return {pseudoDenormal ? 1 : e, x.Significand()};
}

bool Comparable(Kind k) {
  return k == Kind::kZero || k == Kind::kFinite || k == Kind::kInfinity;
}

}  // namespace

Ordering CompareOthers(SoftExtReal a, SoftExtReal b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (!Comparable(ka) || !Comparable(kb)) {
    // A NaN or unsupported operand: the invalid operation.
    detail::RaiseSoftwareFault(kInvalidFlag);
    return Ordering::kUnordered;
  }
  // -0 equals +0: zeros count as positive.
  const bool aNegative = IsNegative(a) && ka != Kind::kZero;
  const bool bNegative = IsNegative(b) && kb != Kind::kZero;
  if (aNegative != bNegative) return aNegative ? Ordering::kLess : Ordering::kGreater;
  const auto order = MagnitudeOf(a) <=> MagnitudeOf(b);
  if (order == 0) return Ordering::kEqual;
  return (order < 0) != aNegative ? Ordering::kLess : Ordering::kGreater;
}

}  // namespace zerocorda::soft
