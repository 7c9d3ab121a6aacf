#include "cli/solve_command.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/json_values.h"
#include "cli/long_decimal.h"
#include "cli/observer_fan_out.h"
#include "cli/trace_recorder.h"
#include "numeric/arithmetic/errors.h"
#include "numeric/text/number_text.h"
#include "ui/calculate/calculate_command.h"
#include "ui/calculate/map_text_boxes.h"

namespace zerocorda {

namespace {

const char* FixedEndName(FixedEnd end) {
  return end == FixedEnd::kA ? "a" : "b";
}

void PrintTraceTable(const TraceRecorder& trace, std::ostream& out) {
  if (!trace.Chord()) return;
  const InitialChord& chord = *trace.Chord();
  out << "F(a)  = " << LongDecimal(chord.fa) << "\n"
      << "F(b)  = " << LongDecimal(chord.fb) << "\n"
      << "x0    = " << LongDecimal(chord.x0) << "  (initial chord)\n"
      << "F(x0) = " << LongDecimal(chord.fx0) << "\n"
      << "fixed end: " << FixedEndName(chord.fixedEnd) << "\n";
  out << std::setw(6) << "cycle"
      << "  " << std::left << std::setw(28) << "x" << std::setw(28) << "F(x)"
      << "correction" << std::right << "\n";
  for (const CycleRecord& cycle : trace.Cycles()) {
    out << std::setw(6) << cycle.counter << "  " << std::left << std::setw(28)
        << LongDecimal(cycle.x) << std::setw(28) << LongDecimal(cycle.fx)
        << LongDecimal(cycle.correction) << std::right << "\n";
  }
  if (!trace.Cycles().empty())
    out << "x after cycle " << trace.Cycles().back().counter << " = "
        << LongDecimal(trace.Cycles().back().next) << "\n";
}

nlohmann::json TraceJson(const TraceRecorder& trace) {
  nlohmann::json cycles = nlohmann::json::array();
  for (const CycleRecord& cycle : trace.Cycles())
    cycles.push_back({{"cycle", cycle.counter},
                      {"x", ValueJson(cycle.x)},
                      {"fx", ValueJson(cycle.fx)},
                      {"correction", ValueJson(cycle.correction)},
                      {"next", ValueJson(cycle.next)}});
  nlohmann::json json = {{"cycles", cycles}};
  if (trace.Chord()) {
    const InitialChord& chord = *trace.Chord();
    json["fa"] = ValueJson(chord.fa);
    json["fb"] = ValueJson(chord.fb);
    json["x0"] = ValueJson(chord.x0);
    json["fx0"] = ValueJson(chord.fx0);
    json["fixed_end"] = FixedEndName(chord.fixedEnd);
  }
  return json;
}

}  // namespace

int RunSolve(const SolveRequest& request, std::ostream& out, std::ostream& err, SolveAddOn* addOn) {
  MapTextBoxes boxes;
  for (const auto& [box, text] : request.inputs) boxes.SetText(box, text);
  Coeff coeff{};
  TraceRecorder trace;
  ObserverFanOut observers(request.trace ? &trace : nullptr, addOn ? addOn->Observer() : nullptr);

  std::optional<Exception> error;
  ZeroResult outcome;
  try {
    outcome = Calculate(boxes, coeff, request.decimalMark, observers.Get());
  } catch (const Exception& e) {
    error = e;
  }
  const bool notApplicable = !error && !outcome.Applicable;
  int exitCode = error ? kExitError : notApplicable ? kExitNotApplicable : kExitFound;
  const SolveRun run{boxes, error ? &*error : nullptr, notApplicable, request.decimalMark};

  if (request.json) {
    nlohmann::json json = {{"boxes", BoxesJson(boxes)},
                           {"error", error ? ErrorJson(*error) : nlohmann::json(nullptr)}};
    if (!error) {
      json["applicable"] = !notApplicable;
      json["x"] = boxes.Text(Box::Edit2);
      json["cycles"] =
          notApplicable ? nlohmann::json(nullptr) : nlohmann::json(boxes.Text(Box::Edit3));
    }
    if (request.trace) json["trace"] = TraceJson(trace);
    if (addOn && !addOn->Report(run, &json, out, err)) exitCode = kExitError;
    out << DumpJson(json) << "\n";
    return exitCode;
  }

  if (request.trace) PrintTraceTable(trace, out);
  if (error) {
    err << error->Message() << ".\n";
  } else {
    out << "X=" << boxes.Text(Box::Edit2) << "\n";
    if (!notApplicable) out << "N° cicli=" << boxes.Text(Box::Edit3) << "\n";
  }
  if (addOn && !addOn->Report(run, nullptr, out, err)) exitCode = kExitError;
  return exitCode;
}

}  // namespace zerocorda
