#include "numeric/arithmetic/mpfr_bridge.h"

namespace zerocorda {

namespace {

static_assert(64 % GMP_NUMB_BITS == 0, "a 64-bit significand fills whole limbs");

// A biased exponent is the MPFR exponent plus this.
constexpr mpfr_exp_t kExponentOffset = kExponentBias - 1;

}  // namespace

MpfrOperand::MpfrOperand(ExtRealBits x) {
  const int sign = (x.signAndExponent & kSignBit) != 0 ? -1 : 1;
  const unsigned biased = x.signAndExponent & kExponentMask;
  uint64_t significand = x.significand;
  if (significand == 0) {
    for (mp_limb_t& limb : limbs_) limb = 0;
    mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kExtRealPrecision, limbs_);
    return;
  }
  // Denormals and pseudo-denormals have the weight of biased exponent 1.
  mpfr_exp_t e = static_cast<mpfr_exp_t>(biased == 0 ? 1 : biased) - kExponentOffset;
  const int shift = __builtin_clzll(significand);
  significand <<= shift;
  e -= shift;
  // Least significant limb first, as MPFR stores them.
  for (int i = 0; i < kLimbs; ++i)
    limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
  mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, e, kExtRealPrecision, limbs_);
}

void ToMpfr(mpfr_ptr out, ExtRealBits x) {
  const int sign = (x.signAndExponent & kSignBit) != 0 ? -1 : 1;
  if ((x.signAndExponent & kExponentMask) == kSpecialExponent) {
    if ((x.significand << 1) == 0)
      mpfr_set_inf(out, sign);
    else
      mpfr_set_nan(out);
    return;
  }
  // A named operand: mpfr_set is a macro that would outlive a temporary.
  const MpfrOperand operand(x);
  mpfr_set(out, operand.Get(), MPFR_RNDN);  // exact: the precision of out is at least 64
}

ExtRealBits PackExact(mpfr_srcptr value) {
  const uint16_t sign = mpfr_signbit(value) ? kSignBit : 0;
  if (!mpfr_regular_p(value)) [[unlikely]] {
    if (mpfr_nan_p(value)) return kDefaultNaN;
    if (mpfr_inf_p(value)) return {static_cast<uint16_t>(sign | kSpecialExponent), kLeadingBit};
    return {sign, 0};
  }
  const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
  uint64_t significand = 0;
  for (int i = 0; i < kExtRealPrecision / GMP_NUMB_BITS; ++i)
    significand |= static_cast<uint64_t>(limbs[i]) << (i * GMP_NUMB_BITS);
  const mpfr_exp_t e = mpfr_get_exp(value);
  if (e >= kExtRealMpfrMinNormal)
    return {static_cast<uint16_t>(sign | (e + kExponentOffset)), significand};
  // On the denormal grid, so the bits shifted out are zero.
  return {sign, significand >> (kExtRealMpfrMinNormal - e)};
}

ExtRealBits RoundIntoFormat(mpfr_ptr value, int ternary) {
  ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  return PackExact(value);
}

}  // namespace zerocorda
