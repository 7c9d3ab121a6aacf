#pragma once
// The floating-point environment: 64-bit significand, round to nearest (ties to even), every
// exception masked in the hardware, and faults (invalid operation, division by zero, overflow)
// found by testing the sticky status flags.
//
// Two ways of testing are offered, and a calculation gives the same result and the same error in
// both:
// - each operation (the default): every arithmetic operation tests the flags right after it and
//   throws the error of the fault it caused, after resetting the environment;
// - deferred: operations only accumulate flags, and the flags are tested at checkpoints
//   (FaultCheckpoint, before any value leaves the calculation, and every few rounds of a loop so a
//   fault is not carried far). When a checkpoint finds a fault, the whole calculation is run again
//   testing each operation, which names the first fault exactly. Use it through
//   ComputeWithDeferredFaults.
#include <cstdint>
#include <utility>

namespace zerocorda {

// Status bits of the three faults (the x87 status word's layout, used on every backend).
inline constexpr unsigned kInvalidFlag = 0x01;
inline constexpr unsigned kZeroDivideFlag = 0x04;
inline constexpr unsigned kOverflowFlag = 0x08;
inline constexpr unsigned kFaultFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

// Loads the standard setting (64-bit significand, round to nearest, all exceptions masked),
// empties the x87 register stack and clears every status flag. Call it only between
// calculations (no floating-point value may be live in x87 registers across it).
void ResetFloatEnvironment();

// The fault flags (a subset of kFaultFlags) raised since they were last cleared.
unsigned StickyFaultFlags();
void ClearStickyFaultFlags();

// Resets the environment and throws the error of the fault named by `flags`
// (invalid operation first, then division by zero, then overflow). `flags` must hold a fault.
[[noreturn]] void ThrowFault(unsigned flags);

enum class FaultMode { kEachOperation, kDeferred };

namespace detail {
inline thread_local FaultMode currentFaultMode = FaultMode::kEachOperation;
// Thrown at a checkpoint in deferred mode when a fault flag is set; never escapes
// ComputeWithDeferredFaults.
struct DeferredFaultSignal {};
// Faults raised by software (the transcendental primitives, or the software backend) are
// recorded here and reported together with the hardware flags.
inline thread_local unsigned softwareFaultFlags = 0;
}  // namespace detail

inline FaultMode CurrentFaultMode() {
  return detail::currentFaultMode;
}

namespace detail {
// A fault found by software rather than by the hardware: thrown at once when testing each
// operation, recorded in the flags when deferred.
inline void RaiseSoftwareFault(unsigned flag) {
  if (currentFaultMode == FaultMode::kEachOperation) ThrowFault(flag);
  softwareFaultFlags |= flag;
}
}  // namespace detail

// Switches to deferred testing for its lifetime and restores the previous mode when it ends.
// It clears no flag: outside a calculation in progress the fault flags are always clear (every
// fault resets the environment), and clearing here could lose the flag of an operation that the
// compiler scheduled before this point.
class DeferredFaultsScope {
 public:
  DeferredFaultsScope() : previous_(detail::currentFaultMode) {
    detail::currentFaultMode = FaultMode::kDeferred;
  }
  ~DeferredFaultsScope() { detail::currentFaultMode = previous_; }
  DeferredFaultsScope(const DeferredFaultsScope&) = delete;
  DeferredFaultsScope& operator=(const DeferredFaultsScope&) = delete;

 private:
  FaultMode previous_;
};

// Runs fn(false) with deferred testing. fn must be a pure calculation that passes every value it
// returns or hands out through FaultCheckpoint first. If a fault is found, the environment is
// reset and fn(true) runs testing each operation, so the first fault's error is thrown exactly as
// without deferral; fn may use its argument to avoid repeating side effects (such as reporting
// progress) that its first run already made. Errors other than faults pass through unchanged.
template <class Fn>
auto ComputeWithDeferredFaults(Fn&& fn) -> decltype(fn(false)) {
  if (detail::currentFaultMode == FaultMode::kDeferred) return fn(false);
  {
    DeferredFaultsScope scope;
    try {
      auto result = fn(false);
      if (StickyFaultFlags() == 0) return result;
    } catch (const detail::DeferredFaultSignal&) {
    }
  }
  ResetFloatEnvironment();
  return fn(true);
}

}  // namespace zerocorda
