#pragma once
// The fields of an 80-bit pattern as the fast path reads them.
#include <cstdint>

#include "numeric/arithmetic/ext_real_layout.h"

namespace zerocorda::fast {

inline int BiasedExponentOf(ExtRealBits x) {
  return x.signAndExponent & kExponentMask;
}
inline bool IsNegative(ExtRealBits x) {
  return (x.signAndExponent & kSignBit) != 0;
}
// A finite value whose leading bit agrees with its exponent: a normal number, a denormal or a
// zero. Infinities, NaNs, unnormals and pseudo-denormals are not; the fast path leaves them to
// MPFR.
inline bool IsCanonicalFinite(ExtRealBits x) {
  const int biased = BiasedExponentOf(x);
  const bool leading = (x.significand & kLeadingBit) != 0;
  return biased != kSpecialExponent && leading == (biased != 0);
}

}  // namespace zerocorda::fast
