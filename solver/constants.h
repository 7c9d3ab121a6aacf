#pragma once
// The root finder's constants, each the ExtReal nearest to its decimal value.
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

// Nearest to 1e-16 (slightly below it).
inline ExtReal Tolerance() {
  return ExtReal::FromBits(0x3FC9, 0xE69594BEC44DE15B);
}
// 1e14, exact.
inline ExtReal DisplayScale() {
  return ExtReal::FromBits(0x402D, 0xB5E620F480000000);
}
// 1e19, exact.
inline ExtReal DisplayShift() {
  return ExtReal::FromBits(0x403E, 0x8AC7230489E80000);
}
// Nearest to 1e-14 (slightly below it).
inline ExtReal DisplayStep() {
  return ExtReal::FromBits(0x3FD0, 0xB424DC35095CD80F);
}

}  // namespace zerocorda
