#include "analysis/compare/method_view.h"

#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"
#include "solver/root_finder.h"

namespace zerocorda {

std::optional<std::string> ZeroAsShown(const MethodResult& result, char mark) {
  if (!result.x) return std::nullopt;
  try {
    return FormatReal(RoundForDisplay(*result.x), mark);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

bool OutsideInterval(const Problem& problem, ExtReal x) {
  const ExtReal lo = problem.a < problem.b ? problem.a : problem.b;
  const ExtReal hi = problem.a < problem.b ? problem.b : problem.a;
  return x < lo || x > hi;
}

}  // namespace zerocorda
