#pragma once
// SoftExtReal: the 80-bit extended real computed in software, bit for bit as the x87 computes it
// with 64-bit precision, rounding to nearest (ties to even) and every exception masked.
//
// Faults are raised through detail::RaiseSoftwareFault: thrown at once when testing each
// operation, recorded in the software flags when deferred. The result then is what the masked
// x87 delivers: the default NaN (sign set, significand 0xC000000000000000) for an invalid
// operation, an infinity of the right sign for division by zero and overflow, so that later
// deferred operations go on as on the x87.
//
// Operands the x87 does not support (an exponent other than 0 with the leading bit clear:
// unnormals, pseudo-infinities and pseudo-NaNs) are invalid operations giving the default NaN.
// Pseudo-denormals (exponent 0 with the leading bit set) are accepted and read as the x87 reads
// them, with the weight of exponent 1. A NaN operand gives a NaN: the one with the larger
// significand, the positive one of two that differ only in sign, made quiet; a signaling NaN
// is an invalid operation, a quiet one is not (but any NaN in a comparison is).
#include <cstdint>

#include "numeric/arithmetic/ordering.h"
#include "numeric/arithmetic/soft/soft_value.h"
// Add, Subtract, Multiply and Divide: their common case is inline, the rest in their .cpp files.
#include "numeric/arithmetic/soft/add_subtract.h"
// Exact; +0 equals -0. A NaN or unsupported operand is an invalid operation and gives kUnordered.
#include "numeric/arithmetic/soft/compare.h"
#include "numeric/arithmetic/soft/divide.h"
#include "numeric/arithmetic/soft/multiply.h"
// r + c p with both roundings, a zero coefficient's term skipped where that changes nothing.
#include "numeric/arithmetic/soft/add_product.h"
// The root finder's polynomial of degree five, every operation in its order.
#include "numeric/arithmetic/soft/polynomial_value.h"

namespace zerocorda::soft {

// Rounds to an integer, to nearest with ties to even; the sign of a zero result is that of a.
SoftExtReal RoundToInteger(SoftExtReal a);

// x times 2^n, n truncated toward zero to an integer, rounded once as the x87's FSCALE does.
SoftExtReal ScaleByPowerOfTwo(SoftExtReal x, SoftExtReal n);

}  // namespace zerocorda::soft
