// Addition and subtraction in software: zeros, denormals and special operands, and the rare
// alignments and cancellations of finite ones.
#include "numeric/arithmetic/soft/add_subtract.h"

namespace zerocorda::soft {

SoftExtReal DifferenceOfCancelled(uint16_t sign, int32_t exponent, uint64_t low) {
  if (low == 0) return SignedZero(false);  // exact cancellation gives +0 when rounding to nearest
  const int shift = __builtin_clzll(low);
  return RoundAndPack(sign, exponent - 64 - shift, low << shift, 0);
}

SoftExtReal SumOfDistant(uint16_t sign, int32_t exponent, uint64_t aSignificand,
                         uint64_t bSignificand, uint32_t distance, bool subtract) {
  uint64_t bLow;
  if (distance == 64)
    bLow = bSignificand;
  else if (distance < 128)
    bLow = (bSignificand >> (distance - 64)) | ((bSignificand << (128 - distance)) != 0);
  else
    bLow = 1;
  return SumOfAligned({sign, exponent, aSignificand}, 0, bLow, subtract);
}

namespace {

// a + b for zero or finite operands that are not both normal (b's sign already turned).
SoftExtReal SumOfOrdinary(SoftExtReal a, SoftExtReal b) {
  const bool aZero = KindOf(a) == Kind::kZero, bZero = KindOf(b) == Kind::kZero;
  if (aZero && bZero) return SignedZero(IsNegative(a) && IsNegative(b));
  // A nonzero operand alone is the sum, written as the format writes it (a pseudo-denormal as the
  // normal value it weighs).
  if (aZero || bZero) {
    const Unpacked x = Unpack(aZero ? b : a);
    return RoundAndPack(x.sign, x.exponent, x.significand, 0);
  }
  return SumOfFinite(Unpack(a), Unpack(b), 0);
}

// a + b, b's sign turned by `turnB`, when an operand is an infinity, a NaN or unsupported.
SoftExtReal SumOfSpecial(SoftExtReal a, SoftExtReal b, uint16_t turnB) {
  // NaN and unsupported operands are resolved on the operands as given, so a NaN keeps its sign
  // in a subtraction.
  if (const auto r = NaNOperandResult(a, b)) return *r;
  if (turnB != 0) b = Negate(b);
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (ka == kb && IsNegative(a) != IsNegative(b)) return InvalidResult();
  return ka == Kind::kInfinity ? a : b;
}

}  // namespace

SoftExtReal SumOfOthers(SoftExtReal a, SoftExtReal b, uint16_t turnB) {
  if (IsOrdinary(a) && IsOrdinary(b)) {
    if (turnB != 0) b = Negate(b);
    return SumOfOrdinary(a, b);
  }
  return SumOfSpecial(a, b, turnB);
}

}  // namespace zerocorda::soft
