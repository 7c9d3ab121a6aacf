#pragma once
// sin|r| and cos|r| of a reduced argument, as approximations with proven error bounds.
#include "numeric/arithmetic/fast/fixed_approximation.h"
#include "numeric/arithmetic/fast/trig_reduction.h"

#if ZEROCORDA_FAST_TRANSCENDENTALS
namespace zerocorda::fast {

struct CosApproximation {
  // cos|r| lies in (1 - 2^-65, 1), so its nearest ExtReal is 1; `approx` is not set then.
  bool roundsToOne;
  FixedApproximation approx;
};

// Both approximations are of the magnitudes sin|r| and cos|r| (negative is false): the caller
// gives the signs from the quadrant and the sign of r.
FixedApproximation SinOfReduced(const ReducedArgument& r);
CosApproximation CosOfReduced(const ReducedArgument& r);
void SinCosOfReduced(const ReducedArgument& r, FixedApproximation* sin, CosApproximation* cos);

}  // namespace zerocorda::fast
#endif
