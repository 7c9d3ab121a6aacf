#pragma once
// GoogleTest prints patterns (ExtRealBits) as sign-and-exponent:significand in hexadecimal.
#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "numeric/arithmetic/ext_real_layout.h"

namespace zerocorda {

inline void PrintTo(const ExtRealBits& x, std::ostream* os) {
  char text[40];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.signAndExponent, x.significand);
  *os << text;
}

}  // namespace zerocorda
