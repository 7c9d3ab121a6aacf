#include "tools/exact_table_values.h"

#include <gmp.h>
#include <stdint.h>  // before mpfr.h, which then declares its intmax_t functions

#include <mpfr.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace zerocorda::tables {

namespace {

constexpr mpfr_prec_t kPrecision = 1024;

// Sets `out` to the real rounded in direction `rnd` (MPFR_RNDD or MPFR_RNDU).
using Real = std::function<void(mpfr_ptr out, mpfr_rnd_t rnd)>;

enum class Rounding { kNearest, kFloor };

Words IntegerOf(const Real& real, long scale, Rounding rounding, int wordCount) {
  mpfr_t bound[2];
  mpz_t integer[2];
  const mpfr_rnd_t directions[2] = {MPFR_RNDD, MPFR_RNDU};
  for (int i = 0; i < 2; ++i) {
    mpfr_init2(bound[i], kPrecision);
    mpz_init(integer[i]);
    real(bound[i], directions[i]);
    mpfr_mul_2si(bound[i], bound[i], scale, MPFR_RNDN);  // exact
    mpfr_get_z(integer[i], bound[i], rounding == Rounding::kFloor ? MPFR_RNDD : MPFR_RNDN);
  }
  if (mpz_cmp(integer[0], integer[1]) != 0 || mpz_sgn(integer[0]) < 0 ||
      mpz_sizeinbase(integer[0], 2) > static_cast<size_t>(64 * wordCount)) {
    std::fprintf(stderr, "table value not decided at %ld bits or out of range\n",
                 static_cast<long>(kPrecision));
    std::abort();
  }
  Words words(wordCount, 0);
  size_t count = 0;
  mpz_export(words.data(), &count, -1, sizeof(uint64_t), 0, 0, integer[0]);
  for (int i = 0; i < 2; ++i) {
    mpfr_clear(bound[i]);
    mpz_clear(integer[i]);
  }
  return words;
}

mpfr_rnd_t Opposite(mpfr_rnd_t rnd) {
  return rnd == MPFR_RNDD ? MPFR_RNDU : MPFR_RNDD;
}

// pi/2 rounded in direction rnd.
void HalfPi(mpfr_ptr out, mpfr_rnd_t rnd) {
  mpfr_const_pi(out, rnd);
  mpfr_div_2ui(out, out, 1, rnd);
}

// f(j/d) rounded in direction rnd, j/d exact at this precision.
Real OfRatio(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), long j, long d) {
  return [=](mpfr_ptr out, mpfr_rnd_t rnd) {
    mpfr_t arg;
    mpfr_init2(arg, kPrecision);
    mpfr_set_si(arg, j, MPFR_RNDN);
    mpfr_div_si(arg, arg, d, MPFR_RNDN);  // exact: d is a power of two
    f(out, arg, rnd);
    mpfr_clear(arg);
  };
}

}  // namespace

Words TwoOverPiWords() {
  return IntegerOf(
      [](mpfr_ptr out, mpfr_rnd_t rnd) {
        mpfr_t halfPi;
        mpfr_init2(halfPi, kPrecision);
        HalfPi(halfPi, Opposite(rnd));
        mpfr_ui_div(out, 1, halfPi, rnd);
        mpfr_clear(halfPi);
      },
      320, Rounding::kFloor, 5);
}

Words HalfPiWords() {
  return IntegerOf(HalfPi, 255, Rounding::kNearest, 4);
}

Words HalfPi127() {
  return IntegerOf(HalfPi, 127, Rounding::kNearest, 2);
}

Words SinOfJOver128(int j) {
  return IntegerOf(OfRatio(mpfr_sin, j, 128), 128, Rounding::kNearest, 2);
}

Words CosOfJOver128(int j) {
  return IntegerOf(OfRatio(mpfr_cos, j, 128), 128, Rounding::kNearest, 2);
}

Words Ln2Times2To128() {
  return IntegerOf([](mpfr_ptr out, mpfr_rnd_t rnd) { mpfr_const_log2(out, rnd); }, 128,
                   Rounding::kNearest, 2);
}

Words Exp2SeriesCoefficient(int k, int unit) {
  return IntegerOf(
      [k](mpfr_ptr out, mpfr_rnd_t rnd) {
        // Every step rounds in the same direction, and each is increasing in what it takes.
        mpfr_const_log2(out, rnd);
        mpfr_pow_ui(out, out, static_cast<unsigned long>(k), rnd);
        for (unsigned long i = 2; i <= static_cast<unsigned long>(k); ++i)
          mpfr_div_ui(out, out, i, rnd);
      },
      unit, Rounding::kNearest, 1);
}

Words TwoToJOver256Minus1(int j) {
  return IntegerOf(OfRatio(mpfr_exp2m1, j, 256), 128, Rounding::kNearest, 2);
}

Words OneMinusTwoToMinusJOver256(int j) {
  return IntegerOf(
      [j](mpfr_ptr out, mpfr_rnd_t rnd) {
        OfRatio(mpfr_exp2m1, -j, 256)(out, Opposite(rnd));
        mpfr_neg(out, out, rnd);  // exact
      },
      128, Rounding::kNearest, 2);
}

Words TwoToJOver256TimesLn2(int j) {
  return IntegerOf(
      [j](mpfr_ptr out, mpfr_rnd_t rnd) {
        // Both factors are positive: each rounded in one direction bounds the product that way.
        mpfr_t ln2;
        mpfr_init2(ln2, kPrecision);
        mpfr_const_log2(ln2, rnd);
        OfRatio(mpfr_exp2, j, 256)(out, rnd);
        mpfr_mul(out, out, ln2, rnd);
        mpfr_clear(ln2);
      },
      128, Rounding::kNearest, 2);
}

}  // namespace zerocorda::tables
