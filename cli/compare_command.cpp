#include "cli/compare_command.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "analysis/compare/method_result.h"
#include "analysis/compare/method_view.h"
#include "analysis/formula_title.h"
#include "cli/certificate_report.h"
#include "cli/json_values.h"
#include "cli/read_calculation_inputs.h"
#include "numeric/arithmetic/ext_real.h"
#include "numeric/text/number_text.h"
#include "ui/calculate/calculate_command.h"
#include "ui/calculate/map_text_boxes.h"

namespace zerocorda {

namespace {

constexpr const char* kArithmetic =
    "all in the program's 80-bit arithmetic (Boost.Math's bisect and toms748_solve on the 80-bit "
    "type)";

struct Row {
  MethodResult result;
  std::optional<std::string> shown;  // the window's text of the zero
  // The certificate of this row's own X, when it has one.
  std::optional<CertifiedZero> certified;
  bool outside = false;  // X lies outside [a, b]
};

bool SamePattern(ExtReal u, ExtReal v) {
  return u.SignAndExponent() == v.SignAndExponent() && u.Significand() == v.Significand();
}

// The certificate shown in full: of the window's zero when the chord method found one, else of
// the first zero another method converged to.
std::optional<size_t> CertifiedRow(const std::vector<Row>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].result.converged && rows[i].certified) return i;
  return std::nullopt;
}

// Each row's own X is certified; methods that end on the same bits share one certificate.
void CertifyEachRow(const Problem& problem, char mark, std::vector<Row>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    if (!row.shown) continue;
    for (size_t j = 0; j < i && !row.certified; ++j)
      if (rows[j].certified && SamePattern(rows[j].certified->x, *row.result.x))
        row.certified = rows[j].certified;
    if (!row.certified) row.certified = CertifyShownZero(problem, *row.result.x, *row.shown, mark);
  }
}

bool Flagged(const Row& row) {
  return row.outside || row.result.sineAndCosineTakenAsZero;
}

std::string Cell(const std::optional<int64_t>& value) {
  return value ? std::to_string(*value) : "-";
}

std::string DecimalsCell(const Row& row) {
  if (!row.certified) return "-";
  if (!row.certified->certificate.certified) return "not certified";
  const std::optional<DecimalsCertified>& d = row.certified->shown.decimals;
  if (!d) return "-";
  if (d->shown <= 0) {
    if (!d->certified) return "no digit";
    return std::to_string(d->integerDigits + *d->certified) + " of " +
           std::to_string(d->integerDigits + d->shown) + " digits";
  }
  if (!d->certified) return "none";
  return std::to_string(*d->certified) + " of " + std::to_string(d->shown);
}

void PrintTable(const std::vector<Row>& rows, std::ostream& out) {
  out << std::left << std::setw(20) << "method" << std::setw(20) << "X" << std::right
      << std::setw(7) << "cycles" << std::setw(20) << "evaluations"
      << "  " << std::left << std::setw(11) << "converged"
      << "certified decimals\n";
  bool anyFlag = false;
  for (const Row& row : rows) {
    const MethodResult& r = row.result;
    std::string evaluations = Cell(r.evaluations);
    if (r.derivativeEvaluations > 0)
      evaluations += " + " + std::to_string(r.derivativeEvaluations) + " F'";
    const std::string converged =
        std::string(r.converged ? "yes" : "no") + (Flagged(row) ? "*" : "");
    anyFlag = anyFlag || Flagged(row);
    out << std::left << std::setw(20) << r.method << std::setw(20) << row.shown.value_or("-")
        << std::right << std::setw(7) << r.cycles << std::setw(20) << evaluations << "  "
        << std::left << std::setw(11) << converged << DecimalsCell(row) << "\n";
  }
  out << std::right;
  if (anyFlag) out << "* see the notes: X outside [a, b], or sin and cos taken as 0\n";
}

void PrintNotes(const std::vector<Row>& rows, const CalculationInputs& inputs, std::ostream& out) {
  for (const Row& row : rows) {
    if (row.result.problem) out << row.result.method << ": " << *row.result.problem << "\n";
    if (row.outside)
      out << row.result.method << ": X = " << *row.shown << " lies outside [a, b] = ["
          << inputs.aText << ", " << inputs.bText << "]\n";
    if (row.result.sineAndCosineTakenAsZero)
      out << row.result.method
          << ": F was evaluated at |x| >= 2^63, where the program takes sin x and cos x as 0 (the "
             "80-bit format holds no fraction of x there): what it found there is a zero of that "
             "F, not of the true one\n";
  }
  out << "stopping rules: fixed-end chord and Newton: |correction| < tolerance; bisection, "
         "Illinois and TOMS 748: bracket narrower than the tolerance, or F = 0 at a point\n"
      << "cycles: chord and Newton count their corrections, the bracketing methods the points "
         "they evaluated after a and b; evaluations count every F(x), F(a) and F(b) included\n";
}

// One line: what the certificate of this row's X says.
std::string CertificateLine(const CertifiedZero& zero) {
  const Certificate& c = zero.certificate;
  if (!c.certified) return "not certified: " + c.reason;
  std::string line;
  if (c.exactAtX) {
    line = "F(X) = 0 exactly: X itself is a zero";
  } else {
    line = "an exact zero lies in [lo, hi], ";
    line +=
        c.widthInUlps ? std::to_string(*c.widthInUlps) + " ulps wide" : "2^64 or more ulps wide";
    if (c.atLo.sign == ProvedSign::kZero || c.atHi.sign == ProvedSign::kZero)
      line += ", an end where F = 0 exactly";
  }
  if (zero.shown.decimals) line += "; " + DecimalsSummary(*zero.shown.decimals);
  return line;
}

void PrintCertificates(const std::vector<Row>& rows, std::ostream& out) {
  out << "certificates, each of the method's own X:\n";
  for (const Row& row : rows) {
    out << "  " << std::left << std::setw(20) << row.result.method << std::right;
    if (!row.certified)
      out << "no X to certify\n";
    else
      out << row.certified->shown.text << ": " << CertificateLine(*row.certified) << "\n";
  }
}

nlohmann::json RowJson(const Row& row) {
  const MethodResult& r = row.result;
  nlohmann::json json = {
      {"method", r.method},
      {"stopping_rule", r.stoppingRule},
      {"x", r.x ? ValueJson(*r.x) : nlohmann::json(nullptr)},
      {"shown", row.shown ? nlohmann::json(*row.shown) : nlohmann::json(nullptr)},
      {"cycles", r.cycles},
      {"evaluations", r.evaluations ? nlohmann::json(*r.evaluations) : nlohmann::json(nullptr)},
      {"derivative_evaluations", r.derivativeEvaluations},
      {"converged", r.converged},
      {"problem", r.problem ? nlohmann::json(*r.problem) : nlohmann::json(nullptr)},
      {"outside_interval", row.outside},
      {"sin_cos_taken_as_0", r.sineAndCosineTakenAsZero},
      {"certificate", row.certified ? CertificateJson(*row.certified) : nlohmann::json(nullptr)},
      {"decimals_shown", nullptr},
      {"decimals_certified", nullptr}};
  if (row.certified && row.certified->shown.decimals) {
    const DecimalsCertified& d = *row.certified->shown.decimals;
    json["decimals_shown"] = d.shown;
    json["decimals_certified"] =
        d.certified ? nlohmann::json(*d.certified) : nlohmann::json(nullptr);
  }
  return json;
}

}  // namespace

int RunCompare(const SolveRequest& request, std::ostream& out, std::ostream& err) {
  MapTextBoxes boxes;
  for (const auto& [box, text] : request.inputs) boxes.SetText(box, text);
  // The command repairs the choice, fills the empty boxes and reports a text that is no number.
  std::optional<Exception> inputError;
  Coeff coeff{};
  try {
    Calculate(boxes, coeff, request.decimalMark);
  } catch (const Exception& e) {
    inputError = e;
  }
  const CalculationInputs inputs = ReadCalculationInputs(boxes, request.decimalMark);
  if (!inputs.problem) {
    if (request.json)
      out << DumpJson({{"boxes", BoxesJson(boxes)}, {"error", ErrorJson(*inputError)}}) << "\n";
    else
      err << inputError->Message() << ".\n";
    return kExitError;
  }
  const Problem& problem = *inputs.problem;

  std::vector<Row> rows;
  for (MethodResult (*run)(const Problem&) :
       {RunFixedEndChord, RunBisection, RunIllinois, RunToms748, RunNewtonFromChordStart}) {
    Row row{run(problem), std::nullopt, std::nullopt};
    row.shown = ZeroAsShown(row.result, request.decimalMark);
    row.outside = row.result.x && OutsideInterval(problem, *row.result.x);
    rows.push_back(std::move(row));
  }
  CertifyEachRow(problem, request.decimalMark, rows);
  const std::optional<size_t> certifiedRow = CertifiedRow(rows);
  std::optional<CertifiedZero> certified;
  if (certifiedRow) certified = rows[*certifiedRow].certified;
  const bool notApplicable = !rows.front().result.applicable;

  if (request.json) {
    nlohmann::json methods = nlohmann::json::array();
    for (const Row& row : rows) methods.push_back(RowJson(row));
    nlohmann::json json = {{"boxes", BoxesJson(boxes)},       {"error", nullptr},
                           {"formula", FormulaTitle(inputs)}, {"tolerance", ValueJson(Tolerance())},
                           {"arithmetic", kArithmetic},       {"methods", methods}};
    json["certificate"] = certified
                              ? CertificateJson(*certified)
                              : NothingToCertifyJson("no method converged to a zero", problem);
    json["certificate"]["method"] =
        certified ? nlohmann::json(rows[*certifiedRow].result.method) : nlohmann::json(nullptr);
    out << DumpJson(json) << "\n";
    return notApplicable ? kExitNotApplicable : kExitFound;
  }

  out << FormulaTitle(inputs) << ", tolerance 1e-16\n" << kArithmetic << "\n\n";
  PrintTable(rows, out);
  out << "\n";
  PrintNotes(rows, inputs, out);
  out << "\n";
  PrintCertificates(rows, out);
  out << "\n";
  if (certified) {
    out << "certificate for the zero of " << rows[*certifiedRow].result.method << ", "
        << certified->shown.text << ":\n";
    PrintCertificate(*certified, out);
  } else {
    PrintNothingToCertify("no method converged to a zero", out);
  }
  return notApplicable ? kExitNotApplicable : kExitFound;
}

}  // namespace zerocorda
