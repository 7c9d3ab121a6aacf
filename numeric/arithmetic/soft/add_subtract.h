#pragma once
// Addition and subtraction in software: normal operands inline, every other case in
// add_subtract.cpp.
#include <utility>

#include "numeric/arithmetic/soft/round_and_pack.h"

namespace zerocorda::soft {

// Out of line: a difference whose upper word cancelled entirely (only close operands, distance 0
// or 1, where nothing was lost), given as its lower word.
SoftExtReal DifferenceOfCancelled(uint16_t sign, int32_t exponent, uint64_t low);

// a + b, or a - b when `subtract`, for nonzero finite a and b's significand aligned to a's
// exponent as two words (bHigh at a's place, bLow the 64 bits below it, with whatever was lost
// below those ORed into its lowest bit, which rounds alike: the sum moves by at most one place
// before rounding, so that bit stays far below the half).
[[gnu::always_inline]] inline SoftExtReal SumOfAligned(Unpacked a, uint64_t bHigh, uint64_t bLow,
                                                       bool subtract) {
  int32_t exponent = a.exponent;
  if (!subtract) {
    uint64_t high, low = bLow;
    if (__builtin_add_overflow(a.significand, bHigh, &high)) {  // one place right
      low = (low >> 1) | (low & 1) | (high << 63);
      high = (high >> 1) | kLeadingBit;
      ++exponent;
    }
    return RoundAndPack(a.sign, exponent, high, low);
  }
  uint64_t low = 0 - bLow;
  uint64_t high = a.significand - bHigh - (bLow != 0);
  if ((high & kLeadingBit) == 0) {
    if (high == 0) [[unlikely]]
      return DifferenceOfCancelled(a.sign, exponent, low);
    const int shift = __builtin_clzll(high);  // 1 to 63 here
    high = (high << shift) | (low >> (64 - shift));
    low <<= shift;
    exponent -= shift;
  }
  return RoundAndPack(a.sign, exponent, high, low);
}

// Out of line: a + b or a - b when b's significand lies `distance` places below a's, 64 or more
// (a given as its parts, which pass in registers).
SoftExtReal SumOfDistant(uint16_t sign, int32_t exponent, uint64_t aSignificand,
                         uint64_t bSignificand, uint32_t distance, bool subtract);

// a + b, or a - b when `subtract`, for nonzero finite operands with |a| >= |b|.
[[gnu::always_inline]] inline SoftExtReal SumOfOrdered(Unpacked a, Unpacked b, bool subtract) {
  const uint32_t distance = static_cast<uint32_t>(a.exponent - b.exponent);
  if (distance >= 64) [[unlikely]]
    return SumOfDistant(a.sign, a.exponent, a.significand, b.significand, distance, subtract);
  // (b << (63 - distance)) << 1: b's bits shifted out below, zero at distance 0.
  return SumOfAligned(a, b.significand >> distance, (b.significand << (63 - distance)) << 1,
                      subtract);
}

// a + b, b's sign turned by `turnB` (kSignBit or 0), for nonzero finite operands.
[[gnu::always_inline]] inline SoftExtReal SumOfFinite(Unpacked a, Unpacked b, uint16_t turnB) {
  b.sign ^= turnB;
  const bool subtract = a.sign != b.sign;
  if (MagnitudeBelow(a, b)) std::swap(a, b);
  return SumOfOrdered(a, b, subtract);
}

// a + b, b's sign turned by `turnB` (kSignBit or 0), when the operands are not both normal.
SoftExtReal SumOfOthers(SoftExtReal a, SoftExtReal b, uint16_t turnB);

[[gnu::always_inline]] inline SoftExtReal Add(SoftExtReal a, SoftExtReal b) {
  if (BothNormal(a, b)) [[likely]]
    return SumOfFinite(UnpackNormal(a), UnpackNormal(b), 0);
  return SumOfOthers(a, b, 0);
}

[[gnu::always_inline]] inline SoftExtReal Subtract(SoftExtReal a, SoftExtReal b) {
  if (BothNormal(a, b)) [[likely]]
    return SumOfFinite(UnpackNormal(a), UnpackNormal(b), kSignBit);
  return SumOfOthers(a, b, kSignBit);
}

}  // namespace zerocorda::soft
