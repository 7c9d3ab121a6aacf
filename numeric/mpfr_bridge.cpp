#include "numeric/mpfr_bridge.h"

#include <gmp.h>

namespace zerocorda {

namespace {
// Weight of the significand's lowest bit for biased exponent 1 (and for denormals).
constexpr long kMinScale = 1 - kExponentBias - 63;
constexpr uint64_t kLeadingBit = uint64_t{1} << 63;
}  // namespace

void ToMpfr(mpfr_ptr out, ExtReal x) {
  const int sign = SignBit(x) ? -1 : 1;
  const unsigned biased = BiasedExponent(x);
  const uint64_t significand = x.Significand();
  if (biased == 0x7FFF) {
    if ((significand << 1) == 0)
      mpfr_set_inf(out, sign);
    else
      mpfr_set_nan(out);
    return;
  }
  mpfr_set_uj(out, significand, MPFR_RNDN);  // exact: precision >= 64
  const long scale = biased == 0 ? kMinScale : static_cast<long>(biased) + kMinScale - 1;
  mpfr_mul_2si(out, out, scale, MPFR_RNDN);
  if (sign < 0) mpfr_neg(out, out, MPFR_RNDN);
}

ExtReal FromMpfrExact(mpfr_srcptr x) {
  const uint16_t sign = mpfr_signbit(x) ? 0x8000 : 0;
  if (mpfr_nan_p(x)) return ExtReal::FromBits(0x7FFF, 0xC000000000000000);
  if (mpfr_inf_p(x)) return ExtReal::FromBits(sign | 0x7FFF, kLeadingBit);
  if (mpfr_zero_p(x)) return ExtReal::FromBits(sign, 0);
  mpz_t m;
  mpz_init(m);
  long e = mpfr_get_z_2exp(m, x);  // |x| = |m| * 2^e
  mpz_abs(m, m);
  // Strip trailing zero bits so m fits in 64 bits whatever the precision of x.
  const mp_bitcnt_t zeros = mpz_scan1(m, 0);
  mpz_fdiv_q_2exp(m, m, zeros);
  e += static_cast<long>(zeros);
  uint64_t significand = 0;
  mpz_export(&significand, nullptr, -1, sizeof significand, 0, 0, m);
  mpz_clear(m);
  const int bits = 64 - __builtin_clzll(significand);
  significand <<= 64 - bits;
  e -= 64 - bits;
  long biased = e - kMinScale + 1;
  if (biased <= 0) {
    significand >>= 1 - biased;  // exact by the precondition
    biased = 0;
  }
  return ExtReal::FromBits(static_cast<uint16_t>(sign | biased), significand);
}

ExtReal FinishExtRealResult(mpfr_ptr value, int ternary) {
  ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  return FromMpfrExact(value);
}

}  // namespace zerocorda
