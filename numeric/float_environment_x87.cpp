// The floating-point environment on the x87: control word, status flags and the fault errors.
#include "numeric/errors.h"
#include "numeric/ext_real.h"

namespace zerocorda {

namespace {
// All six exceptions masked, 64-bit precision, round to nearest. Faults are found by testing the
// flags, never by trapping.
constexpr uint16_t kMaskedControlWord = 0x037F;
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
  __asm__ volatile("fnclex" : : : "memory");
  detail::softwareFaultFlags = 0;
}

[[noreturn]] void ThrowFault(unsigned flags) {
  ResetFloatEnvironment();
  if (flags & kInvalidFlag) throw EInvalidOp();
  if (flags & kZeroDivideFlag) throw EZeroDivide();
  throw EOverflow();
}

namespace detail {
[[noreturn]] void ThrowFaultFromStatus(unsigned status) { ThrowFault(status & kFaultFlags); }
}  // namespace detail

}  // namespace zerocorda
