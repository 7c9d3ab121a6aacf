#include "web/page_comparison.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/compare/method_result.h"
#include "analysis/compare/method_view.h"
#include "numeric/text/hex_bits.h"
#include "numeric/text/number_text.h"

namespace zerocorda {

namespace {

template <class T>
nlohmann::json OrNull(const std::optional<T>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

std::string ComparisonJson(const Problem& problem, char mark) {
  nlohmann::json methods = nlohmann::json::array();
  for (MethodResult (*run)(const Problem&) :
       {RunFixedEndChord, RunBisection, RunIllinois, RunToms748, RunNewtonFromChordStart}) {
    const MethodResult r = run(problem);
    methods.push_back({{"method", r.method},
                       {"x_hex", r.x ? nlohmann::json(ToHexBits(*r.x)) : nlohmann::json(nullptr)},
                       {"shown", OrNull(ZeroAsShown(r, mark))},
                       {"cycles", r.cycles},
                       {"evaluations", OrNull(r.evaluations)},
                       {"derivative_evaluations", r.derivativeEvaluations},
                       {"converged", r.converged},
                       {"problem", OrNull(r.problem)},
                       {"outside_interval", r.x && OutsideInterval(problem, *r.x)},
                       {"sin_cos_taken_as_0", r.sineAndCosineTakenAsZero}});
  }
  return nlohmann::json{{"methods", methods}}.dump(-1, ' ', false,
                                                   nlohmann::json::error_handler_t::replace);
}

}  // namespace zerocorda
