#include "web/page_calculation.h"

#include <nlohmann/json.hpp>

#include "analysis/calculation_inputs.h"
#include "analysis/plot/plot_scene.h"
#include "numeric/text/long_decimal.h"
#include "numeric/text/number_text.h"
#include "shell/common/catch_every_error.h"
#include "shell/common/shell_errors.h"
#include "shell/common/shell_text.h"
#include "ui/calculate/calculate_command.h"
#include "web/plot_svg.h"

namespace zerocorda {

namespace {

std::string Dump(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json Row(const CycleRecord& cycle) {
  return {cycle.counter, LongDecimal(cycle.x), LongDecimal(cycle.fx),
          LongDecimal(cycle.correction)};
}

}  // namespace

void RunCalculation(PageCalculation& run, Coeff& coeff) {
  CatchEveryError(
      [&] {
        const ZeroResult result = Calculate(run.boxes, coeff, run.mark, &run.observer);
        run.notApplicable = !result.Applicable;
      },
      [&](const Exception& error) { run.error = error; });
}

std::string OutcomeJson(const PageCalculation& run) {
  nlohmann::json boxes = nlohmann::json::object();
  for (const BoxInfo& info : kBoxTable)
    boxes[std::string(info.controlName)] = run.boxes.Text(info.box);
  nlohmann::json error = nullptr;
  if (run.error && run.error->ClassName() != EAbort().ClassName())
    error = {{"className", run.error->ClassName()},
             {"caption", kErrorBoxCaption},
             {"text", ComposeErrorBoxText(run.error->Message())}};
  return Dump({{"boxes", boxes}, {"error", error}});
}

std::string TraceJson(const PageCalculation& run) {
  const PageObserver& seen = run.observer;
  nlohmann::json initial = nullptr;
  if (seen.Initial())
    initial = {{"fa", LongDecimal(seen.Initial()->fa)},
               {"fb", LongDecimal(seen.Initial()->fb)},
               {"x0", LongDecimal(seen.Initial()->x0)},
               {"fx0", LongDecimal(seen.Initial()->fx0)},
               {"fixedEnd", seen.Initial()->fixedEnd == FixedEnd::kA ? "a" : "b"}};
  nlohmann::json rows = nlohmann::json::array();
  for (const CycleRecord& cycle : seen.Rows()) rows.push_back(Row(cycle));
  nlohmann::json last = nullptr;
  if (seen.Last()) last = {{"row", Row(*seen.Last())}, {"next", LongDecimal(seen.Last()->next)}};
  return Dump(
      {{"initial", initial}, {"rows", rows}, {"cycles", seen.CycleCount()}, {"last", last}});
}

CalculationInputs InputsOf(const PageCalculation& run) {
  CalculationInputs inputs;
  inputs.aText = run.boxes.Text(Box::Edit1);
  inputs.bText = run.boxes.Text(Box::Edit5);
  for (const BoxInfo& info : kBoxTable)
    if (info.coefficient >= 0) inputs.coefficientTexts[info.coefficient] = run.boxes.Text(info.box);
  try {
    Problem problem;
    problem.choice = ParseInt(run.boxes.Text(Box::Edit12));
    problem.a = ParseReal(inputs.aText, run.mark);
    problem.b = ParseReal(inputs.bText, run.mark);
    for (size_t i = 0; i < 6; ++i)
      problem.coeff[i] = ParseReal(inputs.coefficientTexts[i], run.mark);
    inputs.problem = problem;
  } catch (const Exception&) {
    // The error box reported it already; there is no F to look at.
  }
  return inputs;
}

std::string PlotSvgOf(const PageCalculation& run) {
  CalculationEnd end;
  end.notApplicable = run.notApplicable;
  if (run.error) end.errorMessage = run.error->Message();
  if (!run.error && !run.notApplicable) {
    end.shownX = run.boxes.Text(Box::Edit2);
    end.shownCycles = run.boxes.Text(Box::Edit3);
  }
  return PlotSvg(BuildPlotScene(InputsOf(run), run.observer.Chords(), end));
}

}  // namespace zerocorda
