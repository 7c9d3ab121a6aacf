#pragma once
// The decimal form of an ExtReal with at most 15 significant digits, from which FormatReal
// writes its text.
#include <cstdint>
#include <string>

#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

struct DecimalForm {
  // The value is 0.d1d2... times 10^Exponent; kInfinityExponent and kNaNExponent are reserved.
  int16_t Exponent = 0;
  bool Negative = false;
  // d1 d2 ... as '0' to '9', at most 15, the last never '0'; empty for zero, denormals,
  // infinities and NaNs.
  std::string Digits;
};

inline constexpr int16_t kInfinityExponent = 32767;
inline constexpr int16_t kNaNExponent = -32768;

// E := floor(e * 19728 / 65536) + 1 for the binary exponent e of v; x := |v| scaled by
// 10^(18 - E) and rounded to an integer; if x >= 1e18, x := x / 10 and E := E + 1, rounded to an
// integer again; its 18 digits (with leading zeros) rounded half up on the 16th digit alone to at
// most 15, without trailing zeros. A zero exponent field (zero, denormal, pseudo-denormal) gives
// Exponent 0 and no digits; the field 7FFF gives an infinity when the top 16 significand bits are
// 8000 hex and a NaN otherwise. An unnormal pattern (non-zero exponent field, leading significand
// bit clear), which the arithmetic does not accept, is read by its value.
// Runs in the caller's fault mode and never faults; in deferred mode it raises no flag that was
// not raised before. Values below about 1e-204 may get a leading "0" digit.
DecimalForm ToDecimalForm(ExtReal v);

}  // namespace zerocorda
