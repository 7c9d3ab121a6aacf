#pragma once
// The fast path of Sin, Cos and Exp2Minus1: the same bits as the MPFR path (correctly rounded to
// nearest, ties to even, to a 64-bit significand) from integer arithmetic on the patterns. Each
// function either returns true with the result in *out, or returns false and the caller computes
// the result with MPFR; it never returns a wrong result.
//
// They take any pattern, but decide only finite ones (numeric/arithmetic/transcendental.cpp
// keeps the rules for the rest). They never read or change the floating-point environment: no
// floating-point instruction is used.
//
// What returns false:
// - everywhere: the rare results too close to a rounding boundary for the error bound (about one
//   call in 10^14 or fewer on the usual ranges, extrapolated by tools/rounding_margin), what is
//   not a finite value of the format (infinities, NaNs, unnormals, pseudo-denormals), and every
//   call where the fast path is not built (availability.h);
// - sin and cos: |x| >= 2^63 (the caller's rule gives +0), and x within about 2^-100 of a nonzero
//   multiple of pi/2 (the closest 80-bit x below 2^63 is 2^-68.2 away: see
//   tests/numeric/arithmetic/fast/hardest_reductions_test.cpp);
// - 2^f - 1: |f| > 1/2 (outside its domain), and |f| < 2^-16381, whose result is denormal or
//   nearly so.
#include "numeric/arithmetic/ext_real_layout.h"

namespace zerocorda {

bool TryFastSin(ExtRealBits x, ExtRealBits* out);
bool TryFastCos(ExtRealBits x, ExtRealBits* out);
// Both from one reduction; true only if both are decided.
bool TryFastSinCos(ExtRealBits x, ExtRealBits* sin, ExtRealBits* cos);
bool TryFastExp2Minus1(ExtRealBits f, ExtRealBits* out);

}  // namespace zerocorda
