#include "numeric/text/number_text.h"
#include "solver/constants.h"
#include "solver/root_finder.h"

namespace zerocorda {

namespace {
// As the window would show it. Rounding to 14 decimals multiplies by 1e14, which overflows from
// the quotient MaxFinite() / 1e14 on (it is rounded up), so from there the value is shown
// unrounded.
std::string ShownValue(ExtReal x, char mark) {
  if (Abs(x) < MaxFinite() / DisplayScale()) return FormatReal(RoundForDisplay(x), mark);
  return FormatReal(x, mark);
}
}  // namespace

ENoConvergence::ENoConvergence(ExtReal lastX, char mark)
    : Exception("ENoConvergence", "Tolerance not reached in " + std::to_string(kMaxCycles) +
                                      " cycles; last X=" + ShownValue(lastX, mark)),
      lastX_(lastX) {}

}  // namespace zerocorda
