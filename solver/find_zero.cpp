#include "solver/constants.h"
#include "solver/root_finder.h"

namespace zerocorda {

namespace {

// In the deferred run, how many cycles may pass between two tests of the fault flags: a fault
// is noticed at most this many cycles late, and each test costs about a tenth of a cycle.
constexpr int32_t kCyclesPerCheckpoint = 16;

// The iteration for one F, given as `f(x)`: written once, compiled for each formula, so that the
// polynomial's loop holds no test of the formula and keeps its values in registers.
template <class Function>
ZeroResult RunChordIteration(ExtReal a, ExtReal b, Function f, ZeroObserver* observer, char mark) {
  const ExtReal zero;
  const ExtReal fa = f(a);
  const ExtReal fb = f(b);
  if (fa * fb > zero) {
    FaultCheckpoint(fa, fb);
    return ZeroResult{};
  }

  const ExtReal t1 = b - a;
  const ExtReal t2 = t1 * fa;
  const ExtReal t3 = fb - fa;
  const ExtReal q = t2 / t3;
  ExtReal x = a - q;

  // F(x0) decides the fixed end and is also the first cycle's F(x).
  ExtReal v = f(x);
  const FixedEnd fixedEnd = v * fa > zero ? FixedEnd::kB : FixedEnd::kA;
  if (observer) {
    FaultCheckpoint(x, v);
    observer->OnInitialChord(InitialChord{fa, fb, x, v, fixedEnd});
  }

  const ExtReal tolerance = Tolerance();
  for (int32_t counter = 1;; ++counter) {
    if (counter > 1) v = f(x);
    ExtReal d;
    if (fixedEnd == FixedEnd::kB) {
      const ExtReal t = v * (b - x);
      d = t / (fb - v);
    } else {
      const ExtReal t = v * (x - a);
      d = t / (v - fa);
    }
    const ExtReal next = x - d;
    if (observer) {
      FaultCheckpoint(next, d);
      observer->OnCycle(CycleRecord{counter, x, v, d, next});
    }
    x = next;
    if (counter % kCyclesPerCheckpoint == 0) FaultCheckpoint(x);
    if (Abs(d) < tolerance) {
      FaultCheckpoint(x);
      return ZeroResult{true, x, counter};
    }
    if (counter == kMaxCycles) {
      FaultCheckpoint(x);
      throw ENoConvergence(x, mark);
    }
  }
}

}  // namespace

ZeroResult FindZero(ExtReal a, ExtReal b, Choice choice, const Coeff& c, ZeroObserver* observer,
                    char mark) {
  // A run that faults is repeated testing every operation to name its first fault; the observer
  // already saw every cycle before the fault in the first run, so the repeat runs without it.
  return ComputeWithDeferredFaults([&](bool repeat) {
    ZeroObserver* const watching = repeat ? nullptr : observer;
    if (choice == 1)
      return RunChordIteration(
          a, b, [&c](ExtReal x) { return PolyValue(c, x); }, watching, mark);
    return RunChordIteration(
        a, b, [&c](ExtReal x) { return FormulaTwo(c, x); }, watching, mark);
  });
}

}  // namespace zerocorda
