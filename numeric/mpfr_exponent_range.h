#pragma once
// MPFR's exponent range set to the 80-bit format's, so that mpfr_check_range and
// mpfr_subnormalize round exactly as an ExtReal operation does.
#include <stdint.h>  // before mpfr.h, which then declares its intmax_t functions

#include <mpfr.h>

namespace zerocorda {

// MPFR writes a value as m * 2^e with 1/2 <= m < 1: the largest ExtReal is just below 2^16384,
// the smallest denormal 2^-16445 is 1/2 * 2^-16444.
inline constexpr mpfr_exp_t kExtRealMpfrEmax = 16384;
inline constexpr mpfr_exp_t kExtRealMpfrEmin = -16444;

// While alive, MPFR's exponent range is that of ExtReal (denormals included through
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

}  // namespace zerocorda
