#pragma once
// The polynomial of degree five as the root finder evaluates it, in software. Internal to the
// software backend.
#include "numeric/arithmetic/soft/add_product.h"

namespace zerocorda::soft {

// Every power of x up to x^5 is finite and never overflows: x a zero, denormal or normal value
// below 2^3000 in magnitude (x^5 stays below 2^15001; an underflow is silent).
inline bool PowersCannotFault(SoftExtReal x) {
  return IsOrdinary(x) && BiasedExponentOf(x) < kExponentBias + 3000;
}

// c[0] + c[1] x + ... + c[5] x^5: the powers by successive products from 1 times x, each term
// added by AddProduct from c[1] upward, every operation rounded.
//
// Above the highest nonzero coefficient every term is r + 0 times a power. Where that leaves r
// as it is (r normal) and no power can fault, those powers and terms are not computed: a
// polynomial of lower degree costs the products of its degree only, with the same bits and
// faults.
//
// The first power, 1 times x, is x itself: exact for every finite x, and a NaN or unsupported x
// raises its invalid operation in the first product that uses it, as in the x87 build, where the
// compiler drops the product by 1 (and the NaN that goes on is then the same as there).
//
// `c(i)` gives the coefficient c[i] (read where needed, not copied).
template <class Coefficient>
[[gnu::always_inline]] inline SoftExtReal PolynomialValue(Coefficient c, SoftExtReal x) {
  int degree = 5;
  while (degree > 0 && IsZeroValue(c(degree))) --degree;
  const bool skipAboveDegree = PowersCannotFault(x);
  SoftExtReal r = c(0);
  SoftExtReal p = x;
#pragma GCC unroll 5
  for (int i = 1; i <= 5; ++i) {
    if (i > degree && skipAboveDegree && IsNormal(r)) return r;
    if (i > 1) p = Multiply(p, x);
    r = AddProduct(r, c(i), p);
  }
  return r;
}

}  // namespace zerocorda::soft
