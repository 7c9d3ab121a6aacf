#pragma once
// The transcendental primitives of formula [2], each correctly rounded to ExtReal (to nearest,
// ties to even), so that results are the same on every processor. Sine, cosine and 2^f - 1 come
// from the fast path in integer arithmetic (fast/) and, when it cannot decide, from MPFR
// (transcendental_by_mpfr.h); both give the same bits.
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

// Sine and cosine of x for |x| < 2^63; for |x| >= 2^63 both are exactly +0 (the argument is not
// reduced). An infinity or NaN argument is an invalid operation.
ExtReal Sin(ExtReal x);
ExtReal Cos(ExtReal x);

struct SinAndCos {
  ExtReal sin;
  ExtReal cos;
};
// {Sin(x), Cos(x)} with the results and faults of the two calls in that order, from one
// reduction of x.
SinAndCos SinCos(ExtReal x);

// 2^f - 1 for |f| <= 1/2.
ExtReal Exp2Minus1(ExtReal f);

// 2^n for an integer value n, formed on its own: n >= 16384 overflows, very negative n gives a
// denormal or zero.
ExtReal PowerOfTwo(ExtReal n);

// e^y by the program's steps: z := y*log2(e); n := z rounded to an integer; f := z - n;
// g := 2^f - 1; h := 1 + g; result h * 2^n. The power 2^n is formed first, so exp overflows
// from z >= 16383.5 on although e^y fits a little further.
ExtReal Exp(ExtReal y);

// The ExtReal nearest to log2(e).
ExtReal Log2E();

}  // namespace zerocorda
