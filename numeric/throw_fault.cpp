// The error of a fault, on every backend.
#include "numeric/errors.h"
#include "numeric/float_environment.h"

namespace zerocorda {

[[noreturn]] void ThrowFault(unsigned flags) {
  ResetFloatEnvironment();
  if (flags & kInvalidFlag) throw EInvalidOp();
  if (flags & kZeroDivideFlag) throw EZeroDivide();
  throw EOverflow();
}

}  // namespace zerocorda
