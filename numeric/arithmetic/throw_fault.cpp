// The error of a fault, on every backend.
#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/float_environment.h"

namespace zerocorda {

[[noreturn]] void ThrowFault(unsigned flags) {
  ResetFloatEnvironment();
  if (flags & kInvalidFlag) throw EInvalidOp();
  if (flags & kZeroDivideFlag) throw EZeroDivide();
  throw EOverflow();
}

}  // namespace zerocorda
