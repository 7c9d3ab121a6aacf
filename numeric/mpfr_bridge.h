#pragma once
// Exact conversions between ExtReal and MPFR numbers, and the MPFR exponent range of the 80-bit
// format, so that an MPFR result at precision 64 rounds exactly as an ExtReal operation does.
#include "numeric/ext_real.h"
#include "numeric/mpfr_exponent_range.h"

namespace zerocorda {

inline constexpr mpfr_prec_t kExtRealPrecision = 64;

// Sets `out` (precision at least 64) to exactly the value of x; infinities and NaNs map to
// MPFR's.
void ToMpfr(mpfr_ptr out, ExtReal x);

// The ExtReal of a value that is exactly representable (64 significant bits at most, inside the
// range, on the denormal grid when below the normal range); infinities and NaNs map to the
// format's.
ExtReal FromMpfrExact(mpfr_srcptr x);

// Rounds `value`, an MPFR result of precision 64 computed inside an ExtRealMpfrRange with the
// given ternary value, to the denormal grid and range of ExtReal.
ExtReal FinishExtRealResult(mpfr_ptr value, int ternary);

}  // namespace zerocorda
