#include "numeric/text/scale_integer_once.h"

#include "numeric/arithmetic/wide_integer.h"
#include "numeric/text/power_of_ten_tables.h"

namespace zerocorda {

namespace {

constexpr uint64_t kHalf = uint64_t{1} << 63;

// The pattern of significand 2^(exponent - 63) rounded up by one unit when `up`, for a
// significand with its leading bit set; a carry moves to the next binade.
ExtRealBits Pack(uint64_t significand, int exponent, bool up) {
  significand += up;
  if (significand == 0) {
    significand = kLeadingBit;
    ++exponent;
  }
  return {static_cast<uint16_t>(exponent + kExponentBias), significand};
}

}  // namespace

ExtRealBits ScaleIntegerOnce(uint64_t n, int scale) {
  if (n == 0) return {0, 0};
  const int zeros = __builtin_clzll(n);
  const uint64_t a = n << zeros;  // n = a 2^(e - 63)
  const int e = 63 - zeros;
  if (scale == 0) return {static_cast<uint16_t>(e + kExponentBias), a};
  const ExtRealBits power = kSmallPowersOfTen[scale < 0 ? -scale : scale];
  const uint64_t b = power.significand;  // 10^|scale| = b 2^(p - 63)
  const int p = (power.signAndExponent & kExponentMask) - kExponentBias;
  if (scale > 0) {
    // a b lies in [2^126, 2^128): its top 64 bits, normalised, and the rest decide the rounding.
    const WideProduct product = MultiplyWide(a, b);
    uint64_t top = product.high, rest = product.low;
    int exponent = e + p + 1;  // of bit 127
    if ((top >> 63) == 0) {
      top = (top << 1) | (rest >> 63);
      rest <<= 1;
      --exponent;
    }
    return Pack(top, exponent, rest > kHalf || (rest == kHalf && (top & 1) != 0));
  }
  // a / b in [1/2, 2): a 64-bit quotient with its leading bit set, from a 2^64 / b when a < b and
  // from a 2^63 / b otherwise; the remainder against half of b decides the rounding.
  const bool below = a < b;
  uint64_t remainder;
  const uint64_t quotient =
      below ? DivideWide(a, 0, b, &remainder) : DivideWide(a >> 1, a << 63, b, &remainder);
  const uint64_t rest = b - remainder;  // remainder > b / 2 exactly when remainder > rest
  return Pack(quotient, e - p - below,
              remainder > rest || (remainder == rest && (quotient & 1) != 0));
}

}  // namespace zerocorda
