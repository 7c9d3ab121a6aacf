// Reading ExtReal operands as MPFR numbers and packing MPFR results, for the software backend.
#include "numeric/soft/mpfr_rounding.h"

namespace zerocorda::soft {

namespace {
// A biased exponent is the MPFR exponent plus this.
constexpr long kExponentOffset = kExponentBias - 1;
}  // namespace

MpfrOperand::MpfrOperand(SoftExtReal x) {
  const int sign = IsNegative(x) ? -1 : 1;
  const unsigned biased = BiasedExponentOf(x);
  uint64_t significand = x.Significand();
  if (significand == 0) {
    limb_ = 0;
    mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, &limb_);
    return;
  }
  // Denormals and pseudo-denormals have the weight of biased exponent 1.
  mpfr_exp_t e = static_cast<mpfr_exp_t>(biased == 0 ? 1 : biased) - kExponentOffset;
  const int shift = __builtin_clzll(significand);
  significand <<= shift;
  e -= shift;
  limb_ = significand;
  mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, e, kPrecision, &limb_);
}

SoftExtReal PackRounded(mpfr_srcptr value) {
  const uint16_t sign = mpfr_signbit(value) ? kSignBit : 0;
  const mpfr_exp_t e = mpfr_get_exp(value);
  const uint64_t limb = *static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
  if (e >= kMinNormalExponent)
    return SoftExtReal::FromBits(static_cast<uint16_t>(sign | (e + kExponentOffset)), limb);
  // On the denormal grid, so the bits shifted out are zero.
  return SoftExtReal::FromBits(sign, limb >> (kMinNormalExponent - e));
}

}  // namespace zerocorda::soft
