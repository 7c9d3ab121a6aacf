#include "tests/support/exact_reference.h"

#include <gmp.h>

#include "numeric/arithmetic/ext_real.h"
#include "numeric/arithmetic/mpfr_bridge.h"

namespace zerocorda::testing_support {

namespace {

class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Mpfr() { mpfr_clear(value_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

}  // namespace

ExtReal Nearest(const std::string& text) {
  ExtRealMpfrRange range;
  Mpfr v(kExtRealPrecision);
  const int ternary = mpfr_strtofr(v.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
  return ExtReal::FromBits(RoundIntoFormat(v.get(), ternary));
}

ExtReal NearestPowerOfTen(int p, bool* exact) {
  ExtRealMpfrRange range;
  Mpfr v(kExtRealPrecision);
  const int ternary = mpfr_ui_pow_ui(v.get(), 10, static_cast<unsigned long>(p), MPFR_RNDN);
  if (exact) *exact = ternary == 0;
  return ExtReal::FromBits(RoundIntoFormat(v.get(), ternary));
}

ExtReal NearestDecimal(const std::string& digits, int scale) {
  mpz_t n, power;
  mpz_init_set_str(n, digits.c_str(), 10);
  mpz_init(power);
  mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
  ExtReal result;
  {
    ExtRealMpfrRange range;
    Mpfr v(kExtRealPrecision);
    int ternary;
    if (scale >= 0) {
      mpz_mul(n, n, power);
      ternary = mpfr_set_z(v.get(), n, MPFR_RNDN);
    } else {
      // One rounding of the exact quotient: n / 10^-scale.
      Mpfr numerator(static_cast<mpfr_prec_t>(mpz_sizeinbase(n, 2) + 1));
      mpfr_set_z(numerator.get(), n, MPFR_RNDN);
      ternary = mpfr_div_z(v.get(), numerator.get(), power, MPFR_RNDN);
    }
    result = ExtReal::FromBits(RoundIntoFormat(v.get(), ternary));
  }
  mpz_clear(n);
  mpz_clear(power);
  return result;
}

ExtReal ScaleInSteps(ExtReal x, int n) {
  if (n == 0) return x;
  const bool dividing = n < 0;
  const int magnitude = dividing ? -n : n;
  int powers[3];
  int count = 0;
  powers[count++] = magnitude % 32;
  const int m = magnitude / 32;
  if (m % 16 != 0) powers[count++] = 32 * (m % 16);
  if (m / 16 != 0) powers[count++] = 512 * (m / 16);

  ExtReal value = x;
  for (int i = 0; i < count; ++i) {
    const ExtReal factor = NearestPowerOfTen(powers[i]);
    ExtRealMpfrRange range;
    Mpfr a(kExtRealPrecision), b(kExtRealPrecision), r(kExtRealPrecision);
    ToMpfr(a.get(), value.Bits());
    ToMpfr(b.get(), factor.Bits());
    const int ternary = dividing ? mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN)
                                 : mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
    value = ExtReal::FromBits(RoundIntoFormat(r.get(), ternary));
  }
  return value;
}

namespace {

// q := 10^p as an exact rational, for any integer p.
void SetPowerOfTen(mpq_t q, long p) {
  mpz_ui_pow_ui(mpq_numref(q), 10, static_cast<unsigned long>(p < 0 ? -p : p));
  mpz_set_ui(mpq_denref(q), 1);
  if (p < 0) mpq_inv(q, q);
}

}  // namespace

bool DigitsWithin(ExtReal v, const std::string& digits, int exponent, double bound) {
  mpq_t shown, exact, limit, scale;
  mpq_inits(shown, exact, limit, scale, nullptr);
  // shown = digits * 10^(exponent - k)
  mpz_set_str(mpq_numref(shown), digits.c_str(), 10);
  SetPowerOfTen(scale, exponent - static_cast<long>(digits.size()));
  mpq_mul(shown, shown, scale);
  // exact = significand * 2^(biased - 16446), the lowest bit weighing as for biased 1 in denormals
  const int biased = BiasedExponent(v);
  const long twos = (biased == 0 ? 1 : biased) - kExponentBias - 63;
  const uint64_t significand = v.Significand();
  mpz_import(mpq_numref(exact), 1, -1, sizeof significand, 0, 0, &significand);
  mpz_set_ui(mpq_denref(exact), 1);
  if (twos >= 0)
    mpz_mul_2exp(mpq_numref(exact), mpq_numref(exact), static_cast<mp_bitcnt_t>(twos));
  else
    mpz_mul_2exp(mpq_denref(exact), mpq_denref(exact), static_cast<mp_bitcnt_t>(-twos));
  mpq_canonicalize(exact);
  mpq_sub(shown, shown, exact);
  mpq_abs(shown, shown);
  // limit = bound * 10^(exponent - 15)
  mpq_set_d(limit, bound);
  SetPowerOfTen(scale, exponent - 15);
  mpq_mul(limit, limit, scale);
  const bool within = mpq_cmp(shown, limit) <= 0;
  mpq_clears(shown, exact, limit, scale, nullptr);
  return within;
}

}  // namespace zerocorda::testing_support
