// The floating-point environment of the software backend: only the software fault flags. The
// backend's rounding (to nearest, 64-bit significand) is fixed, so there is no setting to load.
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

void ResetFloatEnvironment() {
  detail::softwareFaultFlags = 0;
}

unsigned StickyFaultFlags() {
  return detail::softwareFaultFlags & kFaultFlags;
}

void ClearStickyFaultFlags() {
  detail::softwareFaultFlags = 0;
}

}  // namespace zerocorda
