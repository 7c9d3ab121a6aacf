#pragma once
// The one bridge between the 80-bit format and MPFR: patterns into MPFR numbers exactly, MPFR's
// exponent range set to the format's, and MPFR results of precision 64 packed back, rounded onto
// the format's denormal grid and range. Every conversion of the program between the two goes
// through here; it reads and writes MPFR's limbs of whatever width GMP uses.
#include <stdint.h>  // before mpfr.h, which then declares its intmax_t functions

#include <gmp.h>
#include <mpfr.h>

#include "numeric/arithmetic/ext_real_layout.h"

namespace zerocorda {

// An MPFR result at this precision, rounded to nearest, is the format's rounding of it.
inline constexpr mpfr_prec_t kExtRealPrecision = kSignificandBits;

// MPFR writes a value as m * 2^e with 1/2 <= m < 1: the largest finite value is just below
// 2^16384, the smallest normal one is 2^-16382 = 1/2 * 2^-16381, and the smallest denormal one
// 2^-16445 = 1/2 * 2^-16444.
inline constexpr mpfr_exp_t kExtRealMpfrEmax = 16384;
inline constexpr mpfr_exp_t kExtRealMpfrMinNormal = -16381;
inline constexpr mpfr_exp_t kExtRealMpfrEmin = -16444;

// While alive, MPFR's exponent range is the format's (denormals included through
// mpfr_subnormalize); the previous range is restored at the end.
class ExtRealMpfrRange {
 public:
  ExtRealMpfrRange() : oldMin_(mpfr_get_emin()), oldMax_(mpfr_get_emax()) {
    mpfr_set_emin(kExtRealMpfrEmin);
    mpfr_set_emax(kExtRealMpfrEmax);
  }
  ~ExtRealMpfrRange() {
    mpfr_set_emin(oldMin_);
    mpfr_set_emax(oldMax_);
  }
  ExtRealMpfrRange(const ExtRealMpfrRange&) = delete;
  ExtRealMpfrRange& operator=(const ExtRealMpfrRange&) = delete;

 private:
  mpfr_exp_t oldMin_, oldMax_;
};

// A zero or finite value (denormals and pseudo-denormals with the weight of biased exponent 1)
// as an MPFR number of precision 64 that lives in this object: nothing is allocated.
class MpfrOperand {
 public:
  explicit MpfrOperand(ExtRealBits x);
  MpfrOperand(const MpfrOperand&) = delete;
  MpfrOperand& operator=(const MpfrOperand&) = delete;
  mpfr_srcptr Get() const { return value_; }

 private:
  static constexpr int kLimbs = (kExtRealPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
  mp_limb_t limbs_[kLimbs];
  mpfr_t value_;
};

// Sets `out` (precision at least 64) to exactly the value of x; infinities map to MPFR's and
// NaNs to MPFR's NaN.
void ToMpfr(mpfr_ptr out, ExtRealBits x);

// The pattern of `value`, an MPFR number of precision 64 that the format holds exactly: zero,
// an infinity, a NaN (as kDefaultNaN), or a regular value inside the range that lies on the
// denormal grid when it is below the normal range.
ExtRealBits PackExact(mpfr_srcptr value);

// Rounds `value`, an MPFR result of precision 64 computed inside an ExtRealMpfrRange with the
// given ternary value, onto the format's denormal grid and range (beyond it: an infinity), and
// packs it.
ExtRealBits RoundIntoFormat(mpfr_ptr value, int ternary);

}  // namespace zerocorda
