// x^2 - 2 on [0, 2] through the root finder, and a polynomial without a zero coefficient,
// x^5 + x^4 + x^3 + x^2 + x - 3 on [0, 2]. The benchmark builds this file twice: with the
// engine on the x87 and, under the namespace zerocorda_soft, with the engine on the software
// backend.
#include <cstdint>

#include "solver/root_finder.h"

namespace zerocorda {

uint64_t FindSqrt2() {
  Coeff c{};
  c[2] = ExtReal::FromInt(1);
  c[0] = ExtReal::FromInt(-2);
  const ZeroResult r = FindZero(ExtReal::FromInt(0), ExtReal::FromInt(2), 1, c);
  return r.X.Significand() + static_cast<uint64_t>(r.Cycles);
}

uint64_t FindDenseZero() {
  Coeff c{};
  for (int i = 1; i <= 5; ++i) c[i] = ExtReal::FromInt(1);
  c[0] = ExtReal::FromInt(-3);
  const ZeroResult r = FindZero(ExtReal::FromInt(0), ExtReal::FromInt(2), 1, c);
  return r.X.Significand() + static_cast<uint64_t>(r.Cycles);
}

}  // namespace zerocorda
