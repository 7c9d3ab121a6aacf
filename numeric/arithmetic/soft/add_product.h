#pragma once
// r + c p, rounded twice as the two operations are: the term of a polynomial. Internal to the
// software backend.
#include "numeric/arithmetic/soft/add_subtract.h"
#include "numeric/arithmetic/soft/multiply.h"

namespace zerocorda::soft {

// A zero coefficient (common in polynomials) leaves r as it is when that is exactly what the two
// operations give: the product of a zero and a finite p is a zero without a fault, and a normal r
// plus a zero is r. Everything else goes through both operations. p is tested first: where it
// comes from a multiplication's common case the compiler knows it normal and skips that test.
[[gnu::always_inline]] inline SoftExtReal AddProduct(SoftExtReal r, SoftExtReal c, SoftExtReal p) {
  if (IsOrdinary(p) && IsZeroValue(c) && IsNormal(r)) return r;
  return Add(r, Multiply(c, p));
}

}  // namespace zerocorda::soft
