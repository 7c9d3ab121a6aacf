// The results the masked x87 delivers for faults and for NaN or unsupported operands.
#include "numeric/arithmetic/float_environment.h"
#include "numeric/arithmetic/soft/operands.h"

namespace zerocorda::soft {

SoftExtReal InvalidResult() {
  detail::RaiseSoftwareFault(kInvalidFlag);
  return SoftExtReal::FromBits(kDefaultNaN);
}

SoftExtReal ZeroDivideResult(bool negative) {
  detail::RaiseSoftwareFault(kZeroDivideFlag);
  return SignedInfinity(negative);
}

SoftExtReal OverflowResult(bool negative) {
  detail::RaiseSoftwareFault(kOverflowFlag);
  return SignedInfinity(negative);
}

std::optional<SoftExtReal> NaNOperandResult(SoftExtReal a, SoftExtReal b) {
  const Kind ka = KindOf(a), kb = KindOf(b);
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return InvalidResult();
  const bool aNaN = ka == Kind::kQuietNaN || ka == Kind::kSignalingNaN;
  const bool bNaN = kb == Kind::kQuietNaN || kb == Kind::kSignalingNaN;
  if (!aNaN && !bNaN) return std::nullopt;
  if (ka == Kind::kSignalingNaN || kb == Kind::kSignalingNaN)
    detail::RaiseSoftwareFault(kInvalidFlag);
  // Of two NaNs the larger significand wins (a quiet one always beats a signaling one), and of
  // two that differ only in sign the positive one.
  SoftExtReal chosen = aNaN ? a : b;
  if (aNaN && bNaN) {
    if (b.Significand() > a.Significand())
      chosen = b;
    else if (b.Significand() == a.Significand() && !IsNegative(b))
      chosen = b;
  }
  return SoftExtReal::FromBits(chosen.SignAndExponent(), chosen.Significand() | kQuietBit);
}

}  // namespace zerocorda::soft
