#pragma once
// Comparing ExtReal values by their patterns, as the tests' exact rows do.
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

inline bool SameBits(ExtReal a, ExtReal b) {
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

}  // namespace zerocorda
