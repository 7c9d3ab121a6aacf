// zerocorda-cli: the command-line companion of the Zerocorda window, on the same engine.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/batch_protocol.h"
#include "cli/solve_command.h"
#include "numeric/float_environment.h"
#include "numeric/number_text.h"
#if ZEROCORDA_CLI_EXTRAS
#include "cli/compare/compare_command.h"
#include "cli/plot/plot_file.h"
#include "cli/solve_extras.h"
#endif

namespace {

constexpr const char* kDescription =
    "Zerocorda finds one zero of F(x) on [a,b] by the chord method with one fixed end, in 80-bit\n"
    "extended arithmetic, exactly as the Zerocorda window does.\n"
    "  formula 1: F(x) = c5 x^5 + c4 x^4 + c3 x^3 + c2 x^2 + c1 x + c0\n"
    "  formula 2: F(x) = c5 sin x + c4 cos x + c3 exp(c2 x) + c1 x + c0\n";

constexpr const char* kSolveFooter =
    "Each value is taken as the text typed into the window's box (an omitted one is an empty\n"
    "box, which counts as 0; an empty or odd choice is repaired as the window does).\n"
    "Example: zerocorda-cli solve --choice 1 --a 0 --b 2 --c2 1 --c0 -2\n"
    "  prints X=1.4142135623731 and N° cicli=22.\n"
    "Exit codes: 0 zero found, 3 method not applicable (F(a) and F(b) of the same sign),\n"
    "1 error (message on standard error), 2 usage error.";

constexpr const char* kBatchFooter =
    "Reads one JSON request a line on standard input and writes one JSON answer a line on\n"
    "standard output, in order, flushed after each. Values travel as 20 hex digits of the\n"
    "80-bit pattern. See docs/batch-protocol.md.\n"
    "Example: echo '{\"op\":\"parse_real\",\"text\":\"0.1\",\"mark\":\".\"}' | zerocorda-cli batch";

#if ZEROCORDA_CLI_EXTRAS
constexpr const char* kCompareFooter =
    "Runs the fixed-end chord method, bisection and TOMS 748 (Boost.Math), the Illinois variant\n"
    "of the chord method and Newton's method from the initial chord's x0 on the same F and\n"
    "[a,b], to the same tolerance 1e-16, all in 80-bit arithmetic, and certifies the zero to\n"
    "show which decimals of each are right. The options are those of solve.\n"
    "Exit codes: 0 table printed, 3 F(a) and F(b) of the same sign, 1 a box holds no number,\n"
    "2 usage error.";
#endif

// The boxes, the decimal mark and --json, shared by solve and compare.
void AddCalculationOptions(CLI::App* command, zerocorda::SolveRequest& request, std::string& mark) {
  using zerocorda::Box;
  struct BoxOption {
    const char* name;
    Box box;
    const char* help;
  };
  static const BoxOption kBoxOptions[] = {
      {"--choice", Box::Edit12, "formula: 1 or 2 (box \"Scegli [1]-[2]\")"},
      {"--a", Box::Edit1, "interval end a"},
      {"--b", Box::Edit5, "interval end b"},
      {"--c5", Box::Edit4, "c(5): x^5, or sin x"},
      {"--c4", Box::Edit7, "c(4): x^4, or cos x"},
      {"--c3", Box::Edit8, "c(3): x^3, or the exponential"},
      {"--c2", Box::Edit9, "c(2): x^2, or the factor of x in the exponent"},
      {"--c1", Box::Edit10, "c(1): x"},
      {"--c0", Box::Edit11, "c(0): constant term"}};
  for (const BoxOption& option : kBoxOptions)
    command
        ->add_option_function<std::string>(
            option.name,
            [&request, box = option.box](const std::string& text) { request.inputs[box] = text; },
            option.help)
        ->option_text("TEXT");
  command
      ->add_option("--decimal-mark", mark,
                   "decimal separator to read and show numbers with (default: the locale's)")
      ->check([](const std::string& text) {
        return text.size() == 1 ? std::string() : std::string("must be one character");
      });
  command->add_flag("--json", request.json, "print one JSON object instead of text");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zerocorda;
  ResetFloatEnvironment();
  LoadDecimalMark();

  CLI::App app{kDescription, "zerocorda-cli"};
  app.require_subcommand(1);

  SolveRequest request;
  std::string mark;
  CLI::App* solve = app.add_subcommand("solve", "Run one calculation and print X and the cycles");
  solve->footer(kSolveFooter);
  AddCalculationOptions(solve, request, mark);
  solve->add_flag("--trace", request.trace,
                  "first print the initial chord, the fixed end and every cycle (x, F(x), "
                  "correction) with 21 significant digits");

#if ZEROCORDA_CLI_EXTRAS
  SolveExtrasRequest extras;
  solve
      ->add_option_function<std::string>(
          "--plot", [&extras](const std::string& path) { extras.plotFile = path; },
          "draw F, the chords and the corrections into FILE (.svg, .png or .pdf)")
      ->option_text("FILE")
      ->check([](const std::string& path) {
        return PlotFormatOf(path) ? std::string() : std::string("must end in .svg, .png or .pdf");
      });
  solve->add_flag("--certify", extras.certify,
                  "prove with interval arithmetic where an exact zero of F lies near X, and how "
                  "many of the shown decimals are right");
  SolveRequest compareRequest;
  std::string compareMark;
  CLI::App* compare =
      app.add_subcommand("compare", "Compare the chord method with other methods on the same F");
  compare->footer(kCompareFooter);
  AddCalculationOptions(compare, compareRequest, compareMark);
#endif

  CLI::App* batch = app.add_subcommand("batch", "Answer JSON Lines requests on standard input");
  batch->footer(kBatchFooter);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : kExitUsage;
  }

  if (*batch) {
    RunBatch(std::cin, std::cout, DecimalMark());
    return 0;
  }
#if ZEROCORDA_CLI_EXTRAS
  if (*compare) {
    if (!compareMark.empty()) compareRequest.decimalMark = compareMark[0];
    return RunCompare(compareRequest, std::cout, std::cerr);
  }
  if (!mark.empty()) request.decimalMark = mark[0];
  if (extras.plotFile || extras.certify) {
    SolveExtras addOn(extras);
    return RunSolve(request, std::cout, std::cerr, &addOn);
  }
#endif
  if (!mark.empty()) request.decimalMark = mark[0];
  return RunSolve(request, std::cout, std::cerr);
}
