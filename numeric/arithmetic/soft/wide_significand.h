#pragma once
// The two 128-bit steps of the software backend: the full product of two significands and the
// quotient of a 128-bit dividend by a significand. Where the compiler has a 128-bit integer type
// (x86-64, ARM64, WebAssembly) it does them; on 32-bit targets (i686 Windows) the portable forms
// of numeric/arithmetic/wide_integer.h do them in 64-bit operations. Every other step works on
// pairs of 64-bit words and is the same everywhere.
//
// ZEROCORDA_SOFT_PORTABLE_WIDE forces the portable forms: the test that compares both forms
// builds the backend a second time with it. Internal to the software backend.
#include <cstdint>

#include "numeric/arithmetic/wide_integer.h"

namespace zerocorda::soft {

#if defined(ZEROCORDA_SOFT_PORTABLE_WIDE)
inline WideProduct Product(uint64_t a, uint64_t b) {
  return MultiplyWidePortable(a, b);
}
inline uint64_t Quotient(uint64_t high, uint64_t low, uint64_t divisor, uint64_t* remainder) {
  return DivideWidePortable(high, low, divisor, remainder);
}
#else
inline WideProduct Product(uint64_t a, uint64_t b) {
  return MultiplyWide(a, b);
}
// floor((high 2^64 + low) / divisor) and its remainder; high must be below divisor.
inline uint64_t Quotient(uint64_t high, uint64_t low, uint64_t divisor, uint64_t* remainder) {
  return DivideWide(high, low, divisor, remainder);
}
#endif

}  // namespace zerocorda::soft
