// The floating-point environment on the x87: control word and status flags.
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

namespace {
// All six exceptions masked, 64-bit precision, round to nearest. Faults are found by testing the
// flags, never by trapping.
constexpr uint16_t kMaskedControlWord = 0x037F;
// The exception flags, the stack fault, and the error summary and busy bits that mirror them: all
// of what fnclex clears.
constexpr unsigned kClearedByFnclex = 0x80FF;
}  // namespace

void ResetFloatEnvironment() {
  const uint16_t cw = kMaskedControlWord;
  __asm__ volatile("fninit\n\tfldcw %0" : : "m"(cw) : "memory");
  detail::softwareFaultFlags = 0;
}

unsigned StickyFaultFlags() {
  return (detail::ReadX87Status() | detail::softwareFaultFlags) & kFaultFlags;
}

void ClearStickyFaultFlags() {
  // fnclex waits for the unit to finish and costs about as much as a division; when no flag is
  // set it would change nothing.
  if ((detail::ReadX87Status() & kClearedByFnclex) != 0) __asm__ volatile("fnclex" : : : "memory");
  detail::softwareFaultFlags = 0;
}

namespace detail {
[[noreturn]] void ThrowFaultFromStatus(unsigned status) {
  ThrowFault(status & kFaultFlags);
}
}  // namespace detail

}  // namespace zerocorda
