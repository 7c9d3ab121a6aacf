// Formula [2] through the root finder, and exp. transcendental_bench builds this file twice: with
// the engine as it is and, under the namespace zerocorda_mpfr_only, with the engine's fast path
// compiled out, so that sin, cos and 2^f - 1 come from MPFR alone as before the fast path.
#include <cstdint>

#include "numeric/arithmetic/transcendental.h"
#include "solver/root_finder.h"

namespace zerocorda {

// sin x + cos x + e^x + x - 3 on [0, 1]: every term of the formula.
void FindFormulaTwoZero(uint16_t* signAndExponent, uint64_t* significand, int32_t* cycles) {
  Coeff c{};
  c[5] = c[4] = c[3] = c[2] = c[1] = ExtReal::FromInt(1);
  c[0] = ExtReal::FromInt(-3);
  const ZeroResult r = FindZero(ExtReal::FromInt(0), ExtReal::FromInt(1), 2, c);
  *signAndExponent = r.X.SignAndExponent();
  *significand = r.X.Significand();
  *cycles = r.Cycles;
}

void ExpInPlace(uint16_t* signAndExponent, uint64_t* significand) {
  const ExtReal y = Exp(ExtReal::FromBits(*signAndExponent, *significand));
  *signAndExponent = y.SignAndExponent();
  *significand = y.Significand();
}

}  // namespace zerocorda
