#include "cli/long_decimal.h"

#include "numeric/mpfr_bridge.h"

namespace zerocorda {

std::string LongDecimal(ExtReal value) {
  MPFR_DECL_INIT(exact, kExtRealPrecision);
  ToMpfr(exact, value);
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.20Re", exact);
  return text;
}

}  // namespace zerocorda
