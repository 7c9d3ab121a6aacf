#include "solver/constants.h"
#include "solver/root_finder.h"

namespace zerocorda {

// Adding and taking away 1e19 rounds x*1e14 to the ExtReal grid near 1e19, whose spacing is 1
// for most zeros the program meets; the result is that integer times the step 1e-14.
ExtReal RoundForDisplay(ExtReal x) {
  return ComputeWithDeferredFaults([x](bool) {
    const ExtReal p = x * DisplayScale();
    const ExtReal s = p + DisplayShift();
    const ExtReal k = s - DisplayShift();
    const ExtReal r = k * DisplayStep();
    FaultCheckpoint(r);
    return r;
  });
}

}  // namespace zerocorda
