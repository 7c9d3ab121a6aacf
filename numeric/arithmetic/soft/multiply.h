#pragma once
// Multiplication in software: normal operands inline, every other case in multiply.cpp.
#include "numeric/arithmetic/soft/round_and_pack.h"
#include "numeric/arithmetic/soft/wide_significand.h"

namespace zerocorda::soft {

// The product of two nonzero finite values: the significands' 128-bit product is exact and lies
// in [2^126, 2^128), so at most one place of normalisation.
[[gnu::always_inline]] inline SoftExtReal ProductOfFinite(Unpacked a, Unpacked b) {
  const WideProduct p = Product(a.significand, b.significand);
  const uint16_t sign = a.sign ^ b.sign;
  const int32_t exponent = a.exponent + b.exponent - kExponentBias;
  if ((p.high & kLeadingBit) != 0) return RoundAndPack(sign, exponent + 1, p.high, p.low);
  return RoundAndPack(sign, exponent, (p.high << 1) | (p.low >> 63), p.low << 1);
}

// When the operands are not both normal.
SoftExtReal ProductOfOthers(SoftExtReal a, SoftExtReal b);

[[gnu::always_inline]] inline SoftExtReal Multiply(SoftExtReal a, SoftExtReal b) {
  if (BothNormal(a, b)) [[likely]]
    return ProductOfFinite(UnpackNormal(a), UnpackNormal(b));
  return ProductOfOthers(a, b);
}

}  // namespace zerocorda::soft
