#pragma once
// The root finder: the two formulas, the chord method with one fixed end, and the rounding of
// the zero for display. Every operation runs in the order written here; that order fixes the
// last bits of the zero, the cycle count and which inputs fault.
#include <array>
#include <cstdint>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/ext_real.h"

namespace zerocorda {

// c(0) to c(5), indexed 0 to 5. Formula [1]: c(i) is the coefficient of x^i. Formula [2]:
// c(5) sin x + c(4) cos x + c(3) exp(c(2) x) + c(1) x + c(0).
using Coeff = std::array<ExtReal, 6>;

// The formula selector: 1 selects formula [1], every other value formula [2].
using Choice = int32_t;

struct ZeroResult {
  bool Applicable = false;  // false when F(a)*F(b) > 0; then X and Cycles carry nothing
  ExtReal X;                // the last iterate
  int32_t Cycles = 0;       // cycles after the initial chord, at least 1 when applicable
};

enum class FixedEnd { kA, kB };

// What an observer sees. It can only watch: the calculation never reads anything back.
struct InitialChord {
  ExtReal fa, fb;  // F(a), F(b)
  ExtReal x0;      // a - (b - a) F(a) / (F(b) - F(a))
  ExtReal fx0;     // F(x0)
  FixedEnd fixedEnd;
};
struct CycleRecord {
  int32_t counter;
  ExtReal x;           // the iterate at which F was evaluated
  ExtReal fx;          // F(x)
  ExtReal correction;  // d; the next iterate is x - d
  ExtReal next;        // x - d
};
class ZeroObserver {
 public:
  virtual ~ZeroObserver() = default;
  virtual void OnInitialChord(const InitialChord&) {}
  virtual void OnCycle(const CycleRecord&) {}
};

// A calculation stops at this many cycles if the correction has not fallen below the tolerance.
inline constexpr int32_t kMaxCycles = 100000;

// FindZero reached kMaxCycles without meeting the stopping rule. The message names the bound
// and shows the last iterate as the window would, with `mark` as the decimal separator.
class ENoConvergence : public Exception {
 public:
  explicit ENoConvergence(ExtReal lastX, char mark = '.');
  ExtReal LastX() const { return lastX_; }

 private:
  ExtReal lastX_;
};

// Formula [1]: powers by successive products, terms r + c(i) x^i added from c(0) upward, each
// rounded twice (AddProduct). The backend evaluates it (PolynomialValue), inline and unrolled,
// so that the polynomial stays in registers and the first power, 1 times x, works on a known 1.
[[gnu::always_inline]] inline ExtReal PolyValue(const Coeff& c, ExtReal x) {
  return PolynomialValue(c, x);
}

// Formula [2]: c(5) sin x + c(4) cos x + c(3) exp(c(2) x) + c(1) x + c(0), summed in that order.
ExtReal FormulaTwo(const Coeff& c, ExtReal x);

// F at x: PolyValue for choice 1, formula [2] otherwise.
inline ExtReal FValue(Choice choice, const Coeff& c, ExtReal x) {
  return choice == 1 ? PolyValue(c, x) : FormulaTwo(c, x);
}

// One zero of F on [a, b] (a and b finite, in either order, possibly equal). Ends with
// EInvalidOp, EZeroDivide or EOverflow at the first faulting operation, or ENoConvergence at
// kMaxCycles, whose message shows the last iterate with `mark`. The observer, if any, sees the
// initial chord and every completed cycle once.
ZeroResult FindZero(ExtReal a, ExtReal b, Choice choice, const Coeff& c,
                    ZeroObserver* observer = nullptr, char mark = '.');

// x rounded to 14 decimal places for display (times the ExtReal nearest to 1e-14); EOverflow
// only for |x| beyond about 1.19e4918.
ExtReal RoundForDisplay(ExtReal x);

}  // namespace zerocorda
