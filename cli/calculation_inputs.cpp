#include "cli/calculation_inputs.h"

#include "numeric/number_text.h"

namespace zerocorda {

namespace {
// c(0) up to c(5).
constexpr Box kCoefficientBoxes[] = {Box::Edit11, Box::Edit10, Box::Edit9,
                                     Box::Edit8,  Box::Edit7,  Box::Edit4};
}  // namespace

CalculationInputs ReadCalculationInputs(const TextBoxes& boxes) {
  CalculationInputs inputs;
  inputs.aText = boxes.Text(Box::Edit1);
  inputs.bText = boxes.Text(Box::Edit5);
  for (size_t i = 0; i < 6; ++i) inputs.coefficientTexts[i] = boxes.Text(kCoefficientBoxes[i]);
  try {
    Problem problem;
    problem.choice = ParseInt(boxes.Text(Box::Edit12));
    problem.a = ParseReal(inputs.aText);
    problem.b = ParseReal(inputs.bText);
    for (size_t i = 0; i < 6; ++i) problem.coeff[i] = ParseReal(inputs.coefficientTexts[i]);
    inputs.problem = problem;
  } catch (const Exception&) {
    // The command reported this error already; there is no F to look at.
  }
  return inputs;
}

}  // namespace zerocorda
