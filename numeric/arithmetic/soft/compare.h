#pragma once
// Exact comparison in software; inline, as the x87's is.
#include "numeric/arithmetic/ordering.h"
#include "numeric/arithmetic/soft/operands.h"

namespace zerocorda::soft {

// Zeros, denormals, infinities, NaNs and unsupported operands (which raise the invalid
// operation).
Ordering CompareOthers(SoftExtReal a, SoftExtReal b);

inline Ordering Compare(SoftExtReal a, SoftExtReal b) {
  if (BothNormal(a, b)) [[likely]] {
    const uint16_t sign = SignOf(a);
    if (sign != SignOf(b)) return sign != 0 ? Ordering::kLess : Ordering::kGreater;
    if (a.Bits() == b.Bits()) return Ordering::kEqual;
    return MagnitudeBelow(UnpackNormal(a), UnpackNormal(b)) != (sign != 0) ? Ordering::kLess
                                                                           : Ordering::kGreater;
  }
  return CompareOthers(a, b);
}

}  // namespace zerocorda::soft
