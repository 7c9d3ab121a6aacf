#pragma once
// The software backend's rounding, done by MPFR: an exact result rounded to 64 bits with an
// unbounded exponent is the ExtReal result whenever it lies in the normal range; below it the
// operation runs again inside the 80-bit exponent range and is rounded onto the denormal grid by
// mpfr_subnormalize; above it the operation overflows. Internal to numeric/soft/.
//
// The MPFR exponent range current at the call must include the 80-bit format's (MPFR's default
// range and the format's own range do).
#include <stdint.h>  // before mpfr.h, which then declares its intmax_t functions

#include <gmp.h>
#include <mpfr.h>

#include "numeric/mpfr_exponent_range.h"
#include "numeric/soft/operands.h"

namespace zerocorda::soft {

static_assert(GMP_NUMB_BITS == 64, "an ExtReal significand is read as one 64-bit MPFR limb");

inline constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a value as m * 2^e with 1/2 <= m < 1: ExtReal's normal values have e from -16381
// (2^-16382) to 16384 (just below 2^16384).
inline constexpr mpfr_exp_t kMinNormalExponent = -16381;
inline constexpr mpfr_exp_t kMaxExponent = 16384;

// A zero or finite operand as an MPFR number of precision 64, sharing this object's limb.
class MpfrOperand {
 public:
  explicit MpfrOperand(SoftExtReal x);
  MpfrOperand(const MpfrOperand&) = delete;
  MpfrOperand& operator=(const MpfrOperand&) = delete;
  mpfr_srcptr Get() const { return value_; }

 private:
  mp_limb_t limb_;
  mpfr_t value_;
};

// The ExtReal of a non-zero MPFR value of precision 64 that lies in the format's range and, when
// below the normal range, on the denormal grid.
SoftExtReal PackRounded(mpfr_srcptr value);

// `operation(result)` stores the exact result of the operation on finite operands, rounded to
// nearest, into `result` (precision 64) and returns MPFR's ternary value. Raises overflow when
// the rounded result is beyond the largest finite value.
template <class Operation>
SoftExtReal RoundToFormat(Operation operation) {
  mp_limb_t limb;
  mpfr_t result;
  mpfr_custom_init_set(result, MPFR_ZERO_KIND, 0, kPrecision, &limb);
  const int ternary = operation(result);
  if (mpfr_regular_p(result)) {
    const mpfr_exp_t e = mpfr_get_exp(result);
    if (e >= kMinNormalExponent && e <= kMaxExponent) [[likely]]
      return PackRounded(result);
    if (e > kMaxExponent) return OverflowResult(mpfr_signbit(result) != 0);
  } else if (mpfr_zero_p(result) && ternary == 0) {
    return SignedZero(mpfr_signbit(result) != 0);
  }
  // Below the normal range, or beyond the current exponent range: again, on the format's
  // range and denormal grid.
  {
    ExtRealMpfrRange range;
    int again = operation(result);
    again = mpfr_check_range(result, again, MPFR_RNDN);
    mpfr_subnormalize(result, again, MPFR_RNDN);
  }
  if (mpfr_inf_p(result)) return OverflowResult(mpfr_signbit(result) != 0);
  if (mpfr_zero_p(result)) return SignedZero(mpfr_signbit(result) != 0);
  return PackRounded(result);
}

}  // namespace zerocorda::soft
