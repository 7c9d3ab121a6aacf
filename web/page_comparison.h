#pragma once
// The comparison beside the page's window: the same F on the same [a, b] to the same tolerance by
// the fixed-end chord method and by bisection, the Illinois variant, TOMS 748 (Boost.Math) and
// Newton's method, all in the program's 80-bit arithmetic, as `zerocorda-cli compare` runs them.
#include <string>

#include "solver/problem.h"

namespace zerocorda {

// {"methods": [{"method", "x_hex", "shown", "cycles", "evaluations", "derivative_evaluations",
// "converged", "problem", "outside_interval", "sin_cos_taken_as_0"}, ...]} in the CLI's order,
// X shown as the window would show it with `mark`.
std::string ComparisonJson(const Problem& problem, char mark);

}  // namespace zerocorda
