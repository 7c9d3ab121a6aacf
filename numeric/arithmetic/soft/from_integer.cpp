// Exact conversions from 64-bit integers in software.
#include "numeric/arithmetic/soft/operands.h"

namespace zerocorda {

SoftExtReal SoftExtReal::FromUnsigned(uint64_t n) {
  if (n == 0) return SoftExtReal();
  const int shift = __builtin_clzll(n);
  return FromBits(static_cast<uint16_t>(kFirstIntegralExponent - shift), n << shift);
}

SoftExtReal SoftExtReal::FromInt(int64_t n) {
  // The magnitude as unsigned, exact for INT64_MIN too.
  const uint64_t magnitude = n < 0 ? uint64_t{0} - static_cast<uint64_t>(n) : n;
  const SoftExtReal r = FromUnsigned(magnitude);
  return n < 0 ? soft::Negate(r) : r;
}

}  // namespace zerocorda
